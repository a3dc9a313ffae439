#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The engine log. Any thread may write to it. Warnings and errors also go to the standard error stream, unless a
/// listener silences that.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Hears every line for as long as it lives. Its callback must not write to the log.
class Listener {
public:
    enum class Echo { Keep, Silence };
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback, Echo echo = Echo::Silence);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level, std::string_view);

    Callback callback;
    Echo echo;
};

}  // namespace Log
