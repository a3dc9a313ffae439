/*
 * Runs the game in virtual time, with its save in a temporary folder. Opened makes the application
 * on demand, Launch starts the game in it, and Frame moves everything on; both waits are loops
 * over Frame. Errors that the game logs are kept by Hear and thrown at the end of the frame,
 * outside the game's own code.
 */
#include "playtest/session/Session.h"

#include <thread>

#include <GLES3/gl3.h>

#include "engine/bus/Bus.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/Graphics.h"
#include "platform/Platform.h"
#include "platform/outside/Opener.h"

Session::Session() : listener([this](Log::Level level, std::string_view text) { Hear(level, text); }) {
    options.clock = &clock;
    options.locale = "en";
    options.application.seed = 1;
    Wipe();
}

Session::~Session() = default;

Game& Session::Opened() {
    if (game) return *game;
    game.emplace(options);
    TheGraphics().skipsCameraCaptures = shotFolder.empty() && !drawsFrames;  // Drawn as in a window, with its pictures.
    if (drawsFrames) {
        const Vec2 size = options.application.windowSize;
        // Made once and used again by later games, so a changed window size does not reach it.
        if (!screen) screen = std::make_unique<OffscreenContext>(PixelSize{RoundToInt(size.x), RoundToInt(size.y)});
        TheGraphics().UseWindow(*screen);
        TheGraphics().KeepRecordIn(DrawsFile(), DrawRecord::Shipped());
    }
    App().Use<Opener>().launch = [this](const std::string& target) { return !(opened = target).empty(); };
    sent.clear();
    App().Use<Bus>().observer = [this](std::string_view message) {
        // Looked up as a view, so a string is made only for a message's first time.
        const auto found = sent.find(message);
        ++(found != sent.end() ? found->second : sent[std::string(message)]);
    };
    return *game;
}

void Session::Launch() {
    // An application that was opened but not launched is kept and used.
    if (launched) Close();
    Opened();
    launched = true;
    customStart ? customStart() : game->Launch();
    Frame();
}

void Session::Close() {
    game.reset();
    launched = false;
}

void Session::Kill() {
    auto remains = std::make_unique<TemporaryFolder>();
    // Copied before Close, so whatever the game writes while closing stays in the old folder,
    // which is deleted when the new one takes its place.
    for (const auto& file : std::filesystem::directory_iterator(options.dataFolder)) {
        std::error_code vanished;  // A picture may be half way to its place.
        std::filesystem::copy(file, remains->Path(), vanished);
    }
    Close();
    dataFolder = std::move(remains);
    options.dataFolder = dataFolder->Path();
}

void Session::Wipe() {
    Close();
    dataFolder = std::make_unique<TemporaryFolder>();
    options.dataFolder = dataFolder->Path();
}

void Session::Frame() {
    if (!launched) throw std::runtime_error("the game has not been launched");
    // A server answers in real time, which virtual frames would outrun.
    if (Platform::Current().http.IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    runFrame ? runFrame(frameTime) : App().Frame(frameTime);
    if (drawsFrames) {
        screen->MakeCurrent();
        // The draw calls are made in full, but the driver drops their shapes before any pixel is
        // filled.
        glEnable(GL_RASTERIZER_DISCARD);
        TheGraphics().DrawScreen();
        glDisable(GL_RASTERIZER_DISCARD);
    }
    elapsed += frameTime;
    // The error is cleared as it is thrown, so a caller that catches it can run further frames,
    // and Hear can keep the next one.
    if (!firstError.empty()) throw std::runtime_error("the game logged: " + std::exchange(firstError, ""));
}

void Session::Wait(float seconds) {
    // At least one frame, even for 0 seconds; 0.05 seconds at 60 frames a second makes 3.
    for (int left = std::max(RoundToInt(seconds / frameTime), 1); left > 0; --left) Frame();
}

bool Session::WaitUntil(const std::function<bool()>& holds, float seconds) {
    // The condition is asked before the first frame and once more when the time is up, so one that
    // holds already costs no frame.
    for (const double end = elapsed + seconds; !holds(); Frame())
        if (elapsed >= end) return false;
    return true;
}

int Session::TimesSent(std::string_view message) const {
    const auto found = sent.find(message);
    return found == sent.end() ? 0 : found->second;
}

void Session::Hear(Log::Level level, std::string_view text) {
    const auto allows = [text](const std::string& part) { return Contains(text, part); };
    // Only the first error is kept, as later ones often follow from it.
    if (level == Log::Level::Error && firstError.empty() && std::ranges::none_of(allowedErrors, allows))
        firstError = text;
}
