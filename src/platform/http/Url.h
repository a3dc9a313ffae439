#pragma once

#include <string>
#include <utility>
#include <vector>

/// The address of a web request.
struct Url {
    std::string scheme = "http";
    /// A host setting. It may bring a scheme and port of its own ("http://localhost:8000"), which then win.
    std::string host;
    /// 0 for the scheme's usual port.
    int port = 0;
    std::string path;
    /// Keys and values, in order and not yet encoded.
    std::vector<std::pair<std::string, std::string>> query;

    /// The whole address, with the query percent-encoded.
    std::string Text() const;
};
