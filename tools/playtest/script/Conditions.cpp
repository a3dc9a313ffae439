/*
 * Decides whether a condition such as `hero.dead == 1 or combo > 5` holds. Holds splits the words
 * at or, and, not and a comparison sign, and Evaluate turns each side into one text, adding and
 * subtracting where asked. Below it, ValueOf takes a word for a variable, then for a reading, and
 * else for plain text. Values travel as text and become numbers only where an operator needs them.
 */
#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "playtest/script/Vocabulary.h"
#include "playtest/session/Screen.h"

namespace {

/// The words before and after the first `word`, if it is there.
std::optional<std::pair<Words, Words>> SplitAt(Words words, std::string_view word) {
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) return std::nullopt;
    return std::pair(Words(words.begin(), found), Words(found + 1, words.end()));
}

double ToDouble(const std::string& word) {
    if (const auto number = ParseNumber<double>(word)) return *number;
    throw std::runtime_error(fmt::format("{} is not a number", word));
}

// Compares as numbers if both sides are numbers, so 1 equals 1.0 and 0.1 + 0.2 equals 0.3;
// otherwise the texts must match exactly.
bool Equal(const std::string& a, const std::string& b) {
    const auto x = ParseNumber<double>(a), y = ParseNumber<double>(b);
    return x && y ? std::abs(*x - *y) < 1e-4 : a == b;
}

using Text = const std::string&;
// Signs are tried in this order and matched as whole words, so `<` is not found in `<=`.
constexpr std::pair<std::string_view, bool (*)(Text, Text)> comparisons[] = {
    {"==", Equal},
    {"!=", [](Text a, Text b) { return !Equal(a, b); }},
    {"<", [](Text a, Text b) { return ToDouble(a) < ToDouble(b); }},
    {"<=", [](Text a, Text b) { return ToDouble(a) <= ToDouble(b); }},
    {">", [](Text a, Text b) { return ToDouble(a) > ToDouble(b); }},
    {">=", [](Text a, Text b) { return ToDouble(a) >= ToDouble(b); }},
    {"has", [](Text a, Text b) { return Contains(a, b); }},
};

}  // namespace

bool Script::Holds(Words condition) {
    if (condition.empty()) throw std::runtime_error("a condition is missing");
    // Split first, so or binds loosest: `a and b or c` means (a and b) or c. As not comes after
    // both, it negates a whole comparison, but nothing beyond the next and. The right side is not
    // evaluated once the left decides.
    if (const auto sides = SplitAt(condition, "or")) return Holds(sides->first) || Holds(sides->second);
    if (const auto sides = SplitAt(condition, "and")) return Holds(sides->first) && Holds(sides->second);
    if (condition[0] == "not") return !Holds(condition.subspan(1));

    for (const auto& [sign, compare] : comparisons)
        if (const auto sides = SplitAt(condition, sign))
            return compare(Evaluate(sides->first), Evaluate(sides->second));

    session.Opened();
    if (condition.size() == 2 && condition[0] == "touchable") return Screen::TouchablePoint(condition[1]).has_value();
    // A single word is a path, true when something is found there. One with a dot is refused,
    // since a reading needs a comparison.
    if (condition.size() > 1 || Contains(condition[0], ".")) throw std::runtime_error("not a condition");
    return !Screen::FindAll(condition[0]).empty();
}

std::string Script::Evaluate(Words expression) {
    if (expression.size() == 1) return ValueOf(expression[0]);
    // Works from the right, so that sums group from the left: `10 - 3 - 2` takes off the 2 last,
    // giving 7 - 2 = 5. Signs must be words of their own.
    const std::string sign = expression.size() < 3 ? "" : expression[expression.size() - 2];
    if (sign != "+" && sign != "-") throw std::runtime_error(fmt::format("\"{}\" is not a value", Joined(expression)));
    const double rest = ToDouble(Evaluate(expression.first(expression.size() - 2)));
    const double last = ToDouble(ValueOf(expression.back()));
    return fmt::format("{}", sign == "+" ? rest + last : rest - last);
}

std::string Script::ValueOf(const std::string& word) {
    // Variables come first, so one can hide a reading of the same name.
    if (const auto variable = variables.find(word); variable != variables.end()) return variable->second;
    const std::size_t dot = word.find('.');
    // Cut at the first dot: `save.a.b` asks the reading save for a.b. Without a dot, the whole
    // word is the name.
    const Reading* reading = FindReading(std::string_view(word).substr(0, dot));
    if (!reading) return word;
    session.Opened();
    return reading->read(*this, dot == std::string::npos ? "" : word.substr(dot + 1));
}

// Puts the present value after each word that stands for something else, as in `hero.height (2) >
// 3`.
std::string Script::Explain(Words condition) {
    std::vector<std::string> told;
    for (const std::string& word : condition) {
        const std::string value = ValueOf(word);
        told.push_back(value == word ? word : fmt::format("{} ({})", word, value));
    }
    return Joined(told);
}
