#pragma once

#include <functional>
#include <string>

#include "engine/app/Service.h"

/// Hands links and files to the desktop, without a shell. Each call tells whether that could be done.
class Opener : public Service {
public:
    /// Only an http or https link.
    bool OpenLink(const std::string& link) const;
    /// Only a file that exists.
    bool OpenFile(const std::string& path) const;

    /// What is given the link or absolute path. Tests and play scripts put their own here.
    std::function<bool(const std::string&)> launch = LaunchDesktopOpener;

private:
    static bool LaunchDesktopOpener(const std::string& target);
};
