#pragma once

// Each needs a process of its own, in which nothing has been read, compiled or allocated yet.

/// The way from the launch through home into a busy level, and that level to its last screen.
void MeasureRun();
/// A hundred changes of scene.
void MeasureLoads();
/// Thirty minutes of the endless level.
void MeasureEndless();
/// The engine alone, with 500 moving sprites and 400 colliders.
void MeasureCrowd();
