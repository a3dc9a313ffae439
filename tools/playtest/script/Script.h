#pragma once

#include <span>

#include "playtest/session/Finger.h"

using Words = std::span<const std::string>;

/// Runs play scripts on one session. docs/playtest.md describes the language.
class Script {
public:
    /// What goes wrong is thrown, with the file and line in front.
    void RunFile(const std::string& path);
    void RunCommand(Words words);

    /// "A < B", a path that is shown, "not ...", "... or ..." or "... and ...".
    bool Holds(Words condition);
    /// A reading, a remembered value, a sum of such ("a + b - 2"), or else the word itself.
    std::string Evaluate(Words expression);
    /// The condition with what its readings are now, for a failure's message.
    std::string Explain(Words condition);

    Session session;
    std::map<std::string, std::string, std::less<>> variables;
    /// The fingers that `press` has put down, by where.
    std::map<std::string, Finger> pressed;
    /// Set by `one-pointer`: from there on, the script has only what a mouse has.
    bool onePointer = false;
    /// What `serve` has started, by the host setting that it answers for.
    std::map<std::string, std::shared_ptr<struct Server>, std::less<>> servers;

private:
    struct Line {
        int number;
        std::string text;
    };
    using Lines = std::span<const Line>;

    void RunLines(const std::string& path, Lines lines);
    void RunBlock(const std::string& path, Words head, Lines body);
    std::vector<std::string> ToWords(std::string_view text) const;
    std::string ValueOf(const std::string& word);
};

float ToNumber(std::string_view word);
/// "2.5", "90s", "10m", "3h" or "1d".
float ToSeconds(std::string_view word);
std::string Joined(Words words);
/// Splits "key=value".
std::pair<std::string, std::string> ToPair(std::string_view word);
