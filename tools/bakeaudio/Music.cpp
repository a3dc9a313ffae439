/*
 * Turns a score into a finished loop by way of outside programs: abc2midi makes the notes,
 * fluidsynth plays them and oggenc compresses the result. In between, the performance is held in
 * memory as interleaved stereo floats, checked against the length the score claims, wrapped round
 * to that length and levelled. The steps pass files through a scratch directory beside the track,
 * and any failure is thrown.
 */
#include "Music.h"

#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Files.h"
#include "Signal.h"

namespace fs = std::filesystem;

namespace {

constexpr int stereo = 2;
/// Far enough under the sounds that they always come through.
constexpr double musicDecibels = -24;
/// The last note dies within so many seconds of the loop's end, unless the score miscounts its beats.
constexpr double endTolerance = 3;

/// Runs a program and returns what it printed. Throws when it fails.
std::string Run(std::vector<std::string> command, const fs::path& log) {
    std::vector<char*> arguments;
    // These pointers reach into the strings of `command`, which must stay unchanged until the
    // program has been started.
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t process = 0;
    // The status is first the error from starting the program, then what waitpid reports. It ends
    // as zero only if the program started and exited with code 0.
    int status = posix_spawnp(&process, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (status == 0) waitpid(process, &status, 0);
    if (status != 0) throw std::runtime_error(fmt::format("{} failed; see {}", command[0], log.string()));
    return ReadFile(log);
}

double NumberAfter(const std::string& label, const fs::path& score) {
    const std::string text = ReadFile(score);
    // The newline ties the label to the start of a line, so the same text inside another line does
    // not match. It also means that the very first line is not searched.
    const size_t place = text.find('\n' + label);
    if (place == std::string::npos) throw std::runtime_error(fmt::format("{}: no {} line", score.string(), label));
    return std::stod(text.substr(place + 1 + label.size()));
}

Signal Perform(const fs::path& score, const fs::path& soundFont, const fs::path& scratch) {
    const fs::path midi = scratch / "score.mid", raw = scratch / "performance.raw", log = scratch / "log";
    // abc2midi reports even a bar of the wrong length in words only.
    const std::string remarks = Run({"abc2midi", score, "-o", midi}, log);
    if (remarks.find(" in line") != std::string::npos) throw std::runtime_error(score.string() + ":\n" + remarks);
    // Raw float output has no header, so the file can be copied straight into a Signal.
    Run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "--chorus=0", "-r",
         std::to_string(sampleRate), "-T", "raw", "-O", "float", "-F", raw, soundFont, midi},
        log);
    const std::string bytes = ReadFile(raw);
    Signal performance(bytes.size() / sizeof(float));
    std::memcpy(performance.data(), bytes.data(), performance.size() * sizeof(float));
    TrimSilence(performance);
    return performance;
}

Signal MakeLoop(const Signal& performance, const fs::path& score) {
    // Quarter notes times 60 over the tempo gives seconds: 64 notes at 120 last 32 s. Doubling
    // after the conversion to samples keeps both channels whole.
    const size_t length = stereo * ToSamples(NumberAfter("%%loop", score) * 60 / NumberAfter("Q:1/4=", score));
    // Sizes are unsigned, so the smaller is taken from the larger to keep the difference from
    // wrapping.
    if (std::max(performance.size(), length) - std::min(performance.size(), length) >
        stereo * ToSamples(endTolerance)) {
        throw std::runtime_error(score.string() + ": %%loop is not the length of the tune");
    }
    Signal loop = WrapAround(performance, length);
    const double loudness = Loudness(loop, length);
    // A silent loop would make the gain below a division by zero.
    if (loudness == 0) throw std::runtime_error(score.string() + ": the performance is silent");
    Amplify(loop, FromDecibels(musicDecibels) / loudness);
    return loop;
}

}  // namespace

void BakeMusic(const fs::path& track, const fs::path& score, const fs::path& soundFont) {
    const fs::path scratch = fs::path(track).replace_extension("scratch"), wav = scratch / "loop.wav";
    create_directories(scratch);
    UpdateFile(wav, EncodeWav(MakeLoop(Perform(score, soundFont, scratch), score), stereo));
    // A fixed serial number replaces oggenc's random one, so equal input gives equal bytes.
    Run({"oggenc", "--quiet", "--quality=5", "--serial=1", "-o", track, wav}, scratch / "log");
    // Reached only on success, so the log that an error message names is still there to read.
    remove_all(scratch);
}
