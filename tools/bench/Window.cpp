/*
 * Starts the real game as its own process on a virtual display, and reports how long it takes to
 * show its first frame and to reach home. A session first leaves a save in a data folder, and the
 * game is launched on that folder with FRAME_LOG pointing into it. The log is then read again and
 * again until a frame names home, the game ends or patience runs out. The start time is taken just
 * before the launch and subtracted from the times in the log.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Measurements.h"
#include "bench/Samples.h"
#include "playtest/session/Session.h"

namespace {

using namespace std::chrono_literals;

constexpr auto patience = 60s;

// The log's times are set against this clock, so the two must count from the same epoch.
double SteadyMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// A program of our own, which is stopped when this ends.
class Child {
public:
    /// Whatever the program prints is dropped, and so is the reading end of `unused`.
    explicit Child(std::vector<std::string> words, int unused = -1) {
        // These point into `words`, which lives until execv has copied them, and the list must end
        // with a null.
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        id = fork();
        if (id < 0) throw std::runtime_error("no process can be started");
        if (id > 0) return;
        if (unused >= 0) close(unused);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execv(arguments[0], arguments.data());
        // Reached only when execv fails. Unlike exit, it does not run the parent's exit handlers
        // or flush its copied buffers.
        _exit(127);
    }
    Child(const Child&) = delete;
    ~Child() {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }

    // waitpid gives 0 while the program runs. The call that sees the end also reaps it, so a later
    // one would answer false.
    bool HasEnded() const { return waitpid(id, nullptr, WNOHANG) == id; }

private:
    pid_t id = -1;
};

/// A screen that nobody sees, on a display number that the server picks itself.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe can be made");
        server.emplace(std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                                "1280x720x24", "-nolisten", "tcp"},
                       ends[0]);
        // With the writing end left open here, the read below would wait forever for a server that
        // died without writing.
        close(ends[1]);
        std::string number;
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
        close(ends[0]);
        if (number.empty()) throw std::runtime_error("no virtual display could be started");
        name = ":" + number;
    }

    std::string name;

private:
    std::optional<Child> server;
};

struct Shown {
    double presented;
    double cost;
    std::string scene;
};

std::vector<Shown> ReadLog(const std::string& path) {
    std::vector<Shown> frames;
    std::ifstream file(path);
    for (Shown frame; file >> frame.presented >> frame.cost >> frame.scene;) {
        frames.push_back(frame);
        file.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return frames;
}

/// A save from a player who has come far, so that the start-up leads home.
std::string PlayedSave(Session& session) {
    for (const auto& [tag, value] : {std::pair{"tutFinished", "1"}, {"level", "30"}, {"coin", "5000"}})
        session.Opened().SetSavedText(tag, value);
    session.Close();
    return session.options.dataFolder;
}

}  // namespace

void MeasureWindow() {
    Session session;
    const std::string dataFolder = PlayedSave(session);
    const std::string log = dataFolder + "/frames.log";
    const std::string game = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "rollbumpkins").string();
    // Declared before the player, so that the game is stopped first and the screen after it.
    const VirtualDisplay display;

    // The game inherits these, so they must be set before it is started.
    setenv("DISPLAY", display.name.c_str(), true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("FRAME_LOG", log.c_str(), true);

    const double start = SteadyMilliseconds();
    const Child player({game, "--data-dir", dataFolder, "--size", "1280x720", "--seed", "1"});
    std::vector<Shown> frames;
    const auto reachedHome = [&] {
        return std::ranges::any_of(frames, [](const Shown& f) { return f.scene == "home"; });
    };
    for (const auto end = std::chrono::steady_clock::now() + patience; !reachedHome(); frames = ReadLog(log)) {
        if (player.HasEnded() || std::chrono::steady_clock::now() > end)
            throw std::runtime_error("the game in a window did not reach home");
        std::this_thread::sleep_for(1ms);
    }
    Report("first_frame", frames.front().presented - start, "ms");
    Report("home_reached", std::ranges::find(frames, "home", &Shown::scene)->presented - start, "ms");
}
