/*
 * Runs a play script line by line and stops at the first failure, which it throws with its place.
 * RunFile drops comments and blank lines, and RunLines sends each remaining line on to another
 * file, to RunBlock or to RunCommand. RunBlock hands its body back to RunLines, so blocks nest by
 * recursion, and all levels share one session and one set of variables.
 */
#include "playtest/script/Script.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/base/Strings.h"
#include "playtest/script/Vocabulary.h"

namespace {

/// An error that already names its line.
struct PlacedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string_view FirstWord(std::string_view text) {
    return text.substr(0, text.find(' '));
}

bool OpensBlock(std::string_view word) {
    return word == "for" || word == "repeat" || word == "if" || word == "while";
}

}  // namespace

void Script::RunFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + " cannot be read");
    std::vector<Line> lines;
    int number = 1;
    for (std::string text; std::getline(file, text); ++number) {
        // A comment needs a space on both sides of its #, or the # at the start of the line, so
        // "tap a#1" stays whole. Skipped lines are counted too, which keeps the numbers those of
        // the file.
        const std::string_view code = Trim(std::string_view(text).substr(0, text.find(" # ")));
        if (!code.empty() && !code.starts_with('#')) lines.push_back({number, std::string(code)});
    }
    RunLines(path, lines);
}

void Script::RunLines(const std::string& path, Lines lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t first = i;
        try {
            const std::vector<std::string> words = ToWords(lines[i].text);
            // Depth is the number of blocks still open: for, if, end, end gives 1, 2, 1, 0, and i
            // stops on the outer end. Inner heads are read as raw text here; their variables are
            // filled only when RunLines reaches them.
            for (int depth = OpensBlock(words[0]) ? 1 : 0; depth > 0;) {
                if (++i == lines.size()) throw std::runtime_error("no end to this block");
                depth += OpensBlock(FirstWord(lines[i].text)) ? 1 : lines[i].text == "end" ? -1 : 0;
            }
            if (i > first) {
                RunBlock(path, words, lines.subspan(first + 1, i - first - 1));
            } else if (words[0] == "include" && words.size() == 2) {
                // The name counts from the folder of the including file, not from the working
                // directory.
                RunFile(std::filesystem::path(path).parent_path() / words[1]);
            } else {
                RunCommand(words);
            }
        } catch (const PlacedError& error) {
            // The innermost line has already put its place in the message, and each block or
            // include around it adds one "from" line. This handler must come first, since the next
            // one would catch a PlacedError too.
            throw PlacedError(fmt::format("{}\n  from {}:{}", error.what(), path, lines[first].number));
        } catch (const std::exception& error) {
            throw PlacedError(fmt::format("{}:{}: {}: {}", path, lines[first].number, lines[first].text, error.what()));
        }
    }
}

void Script::RunBlock(const std::string& path, Words head, Lines body) {
    constexpr int mostRounds = 10'000;
    if (head[0] == "if") {
        if (Holds(head.subspan(1))) RunLines(path, body);
    } else if (head[0] == "while") {
        // The head's ${...} were filled once, before the first round; Holds gets the same words
        // each time. The condition must be false after 10,000 rounds at the latest.
        for (int round = 0; Holds(head.subspan(1)); ++round) {
            if (round == mostRounds) throw std::runtime_error("it never ends");
            RunLines(path, body);
        }
    } else if (head[0] == "repeat") {
        // The count is worked out once, before the first round; zero or less runs nothing.
        for (int left = RoundToInt(ToNumber(Evaluate(head.subspan(1)))); left > 0; --left) RunLines(path, body);
    } else {
        if (head.size() < 4 || head[2] != "in") throw std::runtime_error("write: for NAME in VALUE...");
        for (const std::string& value : head.subspan(3)) {
            // Set anew for each round, and still holding the last value after the loop.
            variables[head[1]] = value;
            RunLines(path, body);
        }
    }
}

void Script::RunCommand(Words words) {
    const Command* command = FindCommand(words[0]);
    if (!command) throw std::runtime_error("unknown command");
    // The words include the command itself: with leastArguments 2, a command and one argument make
    // 2 words and are refused.
    if (words.size() <= command->leastArguments) throw std::runtime_error("too few arguments");
    command->run(*this, words.subspan(1));
}

std::vector<std::string> Script::ToWords(std::string_view text) const {
    std::string filled(text);
    // Values go in before the split, so one with spaces becomes several words unless the script
    // quotes it. The search starts over each time, so a value may contain another ${...}.
    for (std::size_t at; (at = filled.find("${")) != std::string::npos;) {
        const std::size_t end = filled.find('}', at);
        const auto variable = variables.find(filled.substr(at + 2, end - at - 2));
        if (end == std::string::npos || variable == variables.end()) throw std::runtime_error("unknown variable");
        filled.replace(at, end - at + 1, variable->second);
    }
    std::vector<std::string> words;
    std::istringstream stream(filled);
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
    if (words.empty()) throw std::runtime_error("nothing to do");
    return words;
}

float ToNumber(std::string_view word) {
    if (const auto number = ParseNumber<float>(word)) return *number;
    throw std::runtime_error(fmt::format("{} is not a number", word));
}

float ToSeconds(std::string_view word) {
    // "3h" gives 3 * 3600 = 10800; a number without a letter is taken as seconds.
    constexpr std::pair<char, float> units[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    for (const auto& [letter, seconds] : units)
        if (word.ends_with(letter)) return ToNumber(word.substr(0, word.size() - 1)) * seconds;
    return ToNumber(word);
}

std::string Joined(Words words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

std::pair<std::string, std::string> ToPair(std::string_view word) {
    // Only the first sign splits: "a=b=c" gives "a" and "b=c".
    const std::size_t sign = word.find('=');
    if (sign == std::string_view::npos) throw std::runtime_error(fmt::format("{} is not key=value", word));
    return {std::string(word.substr(0, sign)), std::string(word.substr(sign + 1))};
}
