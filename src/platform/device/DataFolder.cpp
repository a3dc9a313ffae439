/*
 * Creates the data folder, holds a lock on it through an open descriptor, and builds the paths of
 * the files in it. The lock belongs to the descriptor, so it lasts until the destructor closes it.
 */
#include "platform/device/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DataFolder::DataFolder(std::string folder) : path(std::move(folder)) {
    std::filesystem::create_directories(path);
    descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), path);
    // The system drops the lock with the process, so a crash never leaves the player locked out.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for an object whose constructor throws, so the descriptor is
        // closed here.
        close(descriptor);
        throw InUse("the game is already running on the data folder " + path);
    }
}

DataFolder::~DataFolder() {
    close(descriptor);
}

std::string DataFolder::DefaultPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset. With HOME=/home/a the result is then
    // /home/a/.local/share/roll-bumpkins.
    if (data && *data) return std::string(data) + "/roll-bumpkins";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/roll-bumpkins";
}

std::string DataFolder::File(std::string_view name) const {
    return path + '/' + std::string(name);
}
