#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Parameters;

/// What a transition waits for, such as `Dash and not Hurt or Speed > 2`; `and` binds tighter than `or`.
/// The word `end` holds once the current state has played through.
class Condition {
public:
    /// Empty when the text is no condition.
    static std::optional<Condition> Parse(std::string_view text);

    enum class Result { Fails, Holds, Fires };

    /// It `Fires` when it holds thanks to a trigger, which is then used up.
    Result Take(Parameters& parameters, bool hasEnded) const;

private:
    enum class Test { IsSet, Above, Below };
    struct Term {
        std::string name;
        bool isNegated = false;
        Test test = Test::IsSet;
        float threshold = 0;

        bool Holds(const Parameters& parameters, bool hasEnded) const;
    };
    static std::optional<Term> ParseTerm(std::string_view text);

    std::vector<std::vector<Term>> alternatives;
};
