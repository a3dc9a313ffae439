#pragma once

namespace MyDebug {

/// The hook of the end screen's rating prompt. No build prompts; it only reads whether the player has rated.
void Rate();

/// Opens the game's store page, when the settings give an http or https link to one. False when there is none to open.
bool GoToAppStore();

}  // namespace MyDebug
