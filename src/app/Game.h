#pragma once

#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "platform/settings/Settings.h"
#include "platform/time/ClockSource.h"

/// How a game is started.
struct GameOptions {
    ApplicationOptions application;
    std::string dataFolder;    ///< Empty for the desktop's usual place.
    std::string settingsFile;  ///< When it is given, it takes the place of `settings`.
    Settings settings;
    std::optional<GamePlatform> store;  ///< Overrides the settings.
    bool isDeveloper = false;
    std::string locale;            ///< Such as "en" or "zh-Hant"; empty for the user's own.
    ClockSource* clock = nullptr;  ///< Null for the computer's own. It must outlive the game.
};

/// Roll Bumpkins: an application with its device, its save and its scenes. It draws nothing and runs no frame itself.
class Game {
public:
    /// Opens the save. Throws with one line for the user when the settings are bad, or the data folder is unusable
    /// or held by another copy of the game.
    explicit Game(const GameOptions& options);

    /// Asks for the start-up scene, which the next frame brings.
    void Launch();

    /// A saved value as text, such as "5000" or "[0,1]". Nothing for an unknown tag.
    std::optional<std::string> SavedText(std::string_view tag);
    /// Changes a saved value, before or after the launch. False for an unknown tag or a text of the wrong type.
    bool SetSavedText(std::string_view tag, std::string_view text);

private:
    SystemClockSource systemClock;  // Before the application, which reads it to the last.

public:
    Application application;
};
