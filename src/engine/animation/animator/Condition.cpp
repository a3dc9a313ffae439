/*
 * Parses a transition's condition into alternatives, each a list of terms, and tests them against
 * the parameters. `Parse` splits at " or " first and at " and " within each piece, which makes
 * `and` bind tighter. `Take` uses the first alternative whose terms all hold.
 */
#include "engine/animation/animator/Condition.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/animator/Parameters.h"
#include "engine/base/Strings.h"

namespace {

std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + separator.size())) {
        pieces.push_back(text.substr(0, at));
    }
    // The rest is added even when empty, so "Dash or " yields an empty last piece, which `IsName`
    // then rejects.
    pieces.push_back(text);
    return pieces;
}

bool IsName(std::string_view word) {
    // Takes an unsigned char because `std::isalnum` is undefined for negative values.
    return !word.empty() && std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

std::optional<Condition> Condition::Parse(std::string_view text) {
    Condition condition;
    for (const std::string_view alternative : SplitAt(text, " or ")) {
        std::vector<Term>& terms = condition.alternatives.emplace_back();
        for (const std::string_view words : SplitAt(alternative, " and ")) {
            const std::optional<Term> term = ParseTerm(words);
            if (!term) return std::nullopt;
            terms.push_back(*term);
        }
    }
    return condition;
}

std::optional<Condition::Term> Condition::ParseTerm(std::string_view text) {
    const bool isNegated = text.starts_with("not ");
    const std::vector<std::string_view> words = Split(text.substr(isNegated ? 4 : 0), ' ');
    if (!IsName(words[0])) return std::nullopt;
    Term term{std::string(words[0]), isNegated};
    if (words.size() == 1) return term;

    // A comparison needs spaces around its sign: "Speed > 2" is three words, while "Speed>2" fails
    // as a name.
    if (words.size() != 3 || (words[1] != ">" && words[1] != "<")) return std::nullopt;
    term.test = words[1] == ">" ? Test::Above : Test::Below;
    const std::optional<float> threshold = ParseNumber<float>(words[2]);
    if (!threshold) return std::nullopt;
    term.threshold = *threshold;
    return term;
}

bool Condition::Term::Holds(const Parameters& parameters, bool hasEnded) const {
    // `end` is reserved here, so a parameter of that name is not read.
    const float value = name == std::string_view("end") ? float(hasEnded) : parameters.Get(name);
    const bool passes = test == Test::Above ? value > threshold : test == Test::Below ? value < threshold : value != 0;
    // The negation covers the whole test: "not Speed > 2" holds at exactly 2.
    return passes != isNegated;
}

Condition::Result Condition::Take(Parameters& parameters, bool hasEnded) const {
    for (const std::vector<Term>& terms : alternatives) {
        if (!std::ranges::all_of(terms, [&](const Term& term) { return term.Holds(parameters, hasEnded); })) continue;
        bool fires = false;
        // Triggers are used up only after every term has held. "Dash and Speed > 2" at a speed of
        // 1 leaves `Dash` waiting.
        for (const Term& term : terms) fires |= parameters.Consume(term.name);
        return fires ? Result::Fires : Result::Holds;
    }
    return Result::Fails;
}
