#pragma once

#include <string>

/// What the build knows: the version, and where it left the files that the program reads.
namespace BuildInfo {

std::string Version();
std::string SourceFolder();
std::string ContentFolder();
std::string BakedFolder();

}  // namespace BuildInfo
