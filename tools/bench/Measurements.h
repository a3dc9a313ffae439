#pragma once

// Each needs a process of its own, in which nothing has been read, compiled or allocated yet.

/// The way from the launch through home into a busy level, and that level to its last screen.
void MeasureRun();
/// A run's frames with and without the skill's cut-in over them.
void MeasureCutIn();
/// The launch of the game itself in a window, on a virtual display, until home is shown.
void MeasureWindow();
/// A new player's comic and tutorial, with no shader compiled before.
void MeasureFirstSession();
/// A hundred changes of scene.
void MeasureLoads();
/// Thirty minutes of the endless level.
void MeasureEndless();
/// The engine alone, with 500 moving sprites and 400 colliders.
void MeasureCrowd();
