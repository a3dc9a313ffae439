/*
 * Rates what a mission makes worth doing, by looking for known words in the names of its
 * conditions.
 */
#include "survey/MissionStyle.h"

#include "core/tables/Rows.h"
#include "engine/base/Strings.h"

namespace {

/// What a word in the name of a condition makes worth more, or less. Later rows overrule earlier ones.
struct Hint {
    std::string_view word;
    float Style::*worth;
    float value;
};

// The order matters: a name with "LandOnBubble" first gets bubbles 20 from "Bubble", then stomps
// 30 from "LandOn", and at last bubbles -2 from the longer word.
constexpr Hint hints[] = {
    {"Coin", &Style::coins, 5},           {"Perfect", &Style::coins, 8},
    {"Tile", &Style::crates, 6},          {"Bubble", &Style::bubbles, 20},
    {"Robot", &Style::robots, 25},        {"Missile", &Style::missiles, 25},
    {"Drum", &Style::drums, 25},          {"Laser", &Style::crossings, 20},
    {"Powerup", &Style::stars, 60},       {"Burst", &Style::bursts, 15},
    {"Combo", &Style::crates, 4},         {"Combo", &Style::bubbles, 8},
    {"Score", &Style::crates, 2.5f},      {"LandOn", &Style::stomps, 30},
    {"Stomp", &Style::stomps, 30},        {"LandOnBubble", &Style::bubbles, -2},
    {"StompBubble", &Style::bubbles, -2}, {"LandOnRobot", &Style::robots, -2},
    {"Dodge", &Style::missiles, -20},     {"TimeLimit", &Style::dashes, 1.5f},
    {"Hurt", &Style::hurts, -300},
};

}  // namespace

Style StyleFor(const ResMission& mission) {
    Style style;
    // Values are set, not added up, so a later condition also overrules an earlier one on the same
    // field. Fields without a matching word keep the defaults of Style.
    for (const ResMissionCondition& condition : mission.conds)
        for (const auto& [word, worth, value] : hints)
            if (Contains(EnumName(condition.type), word)) style.*worth = value;
    return style;
}
