#pragma once

/// Reports what the engine alone takes for a frame with 500 moving sprites and 400 colliders.
void MeasureCrowd();
