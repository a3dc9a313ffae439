#pragma once

#include <functional>
#include <map>

#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/render/gl/OffscreenContext.h"
#include "support/TemporaryFolder.h"

/// An imagined device with the game on it. Time passes only by frames, and the save lasts from launch to launch.
class Session {
public:
    Session();
    ~Session();

    /// How the next launch is made.
    GameOptions options;
    float frameTime = 1.0f / 60;
    VirtualClockSource clock;
    std::string shotFolder = "shots";
    /// The link or file that the game last handed to the desktop. Nothing is really opened.
    std::string opened;
    /// Runs in place of the game's own start, after the application is made.
    std::function<void()> customStart;
    /// Runs a frame in place of the application, for whoever wants to time it.
    std::function<void(float)> runFrame;
    /// From the next launch on, each frame is also drawn as into a window, without its pixels, and what it draws is
    /// kept in `DrawsFile` as the game keeps it, until the game closes.
    bool drawsFrames = false;
    std::string DrawsFile() const { return draws.File("draws"); }

    /// The application, which is made on first use. It shows nothing until `Launch`.
    Game& Opened();
    void Launch();
    /// Ends the program, and keeps the save.
    void Close();
    /// Ends the program as a kill would: only what is in its files by now is kept.
    void Kill();
    /// Ends the program, and forgets the save.
    void Wipe();

    /// Throws when the game has logged an error that was not allowed.
    void Frame();
    void Wait(float seconds);
    /// Runs frames until it holds; false when the time runs out first.
    bool WaitUntil(const std::function<bool()>& holds, float seconds);
    /// The time that all frames so far have covered.
    double Elapsed() const { return elapsed; }

    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
    /// How often a message has gone over the bus since the launch.
    int TimesSent(std::string_view message) const;
    /// The same for every message, by name.
    const std::map<std::string, int, std::less<>>& Sent() const { return sent; }

private:
    void Hear(Log::Level level, std::string_view text);

    std::unique_ptr<TemporaryFolder> dataFolder;
    TemporaryFolder draws;
    std::unique_ptr<OffscreenContext> screen;  ///< It outlives each game that draws into it.
    std::map<std::string, int, std::less<>> sent;
    std::vector<std::string> allowedErrors;
    std::string firstError;
    Log::Listener listener;
    std::optional<Game> game;
    bool launched = false;
    double elapsed = 0;
};
