/*
 * Checks a link or file and passes it to a replaceable launcher, which by default starts xdg-open
 * as a separate process.
 */
#include "platform/outside/Opener.h"

#include <filesystem>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

bool Opener::OpenLink(const std::string& link) const {
    return (link.starts_with("http://") || link.starts_with("https://")) && launch(link);
}

bool Opener::OpenFile(const std::string& path) const {
    std::error_code error;
    // An absolute path cannot be taken for an option or a link.
    return std::filesystem::is_regular_file(path, error) && launch(std::filesystem::absolute(path, error));
}

bool Opener::LaunchDesktopOpener(const std::string& target) {
    std::string program = "xdg-open", argument = target;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // A child that has ended stays a zombie until it is waited for. A detached thread does that,
    // so the game does not stall; the program's exit status is ignored.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}
