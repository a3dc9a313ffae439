/*
 * Reads and writes whole files in binary, so that bytes pass unchanged.
 */
#include "Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void UpdateFile(const std::filesystem::path& path, const std::string& bytes) {
    if (exists(path) && ReadFile(path) == bytes) return;
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out a late write error, which the destructor would swallow.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}
