#pragma once

#include <filesystem>
#include <string>

/// The whole file. Throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Writes the file unless it holds these bytes already. Throws when it cannot be written.
void UpdateFile(const std::filesystem::path& path, const std::string& bytes);
