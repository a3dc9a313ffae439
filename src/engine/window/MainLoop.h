#pragma once

class Window;

/// Runs and shows the current application's frames until it wants to quit or the window is closed. Between frames it
/// sleeps. The window must outlive the application.
void RunMainLoop(Window& window);

/// The most frames a second that the loop shows on a display of this rate, in the foreground.
float FrameRateFor(int displayRate);
