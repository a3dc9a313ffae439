// Choosing a hero, and what a script can ask of it: hero.height, hero.dead and so on.

#include <map>

#include <fmt/format.h>

#include "actors/hero/PlayerController.h"
#include "core/rules/Costumes.h"
#include "core/rules/Heroes.h"
#include "core/state/RuntimeData.h"
#include "playtest/script/Vocabulary.h"
#include "run/flow/GameManager.h"

namespace {

// Heights are measured from here: a hero whose bounds end at -3 reads as hero.height 2.
constexpr float groundLevel = -5;

// Builds the whole table for each reading. Flags become 1 or 0, so a script compares them like any
// number, as in `hero.dead == 1`.
std::string HeroState(Script&, std::string_view name) {
    const PlayerController& hero = TheHero();
    const std::map<std::string_view, float> state{
        {"x", hero.Position().x},        {"height", hero.Bounds().min.y - groundLevel},
        {"speed", hero.ModifiedSpeed()}, {"climb", hero.SpeedY()},
        {"flying", hero.IsFloating()},   {"grounded", hero.IsGrounded()},
        {"dashing", hero.IsDashing()},   {"boosted", hero.IsBoosted()},
        {"locked", hero.IsLocked()},     {"powered", hero.IsPowerup()},
        {"safe", hero.IsInvincible()},   {"dead", hero.IsDead()},
        {"giant", hero.IsGiant()},
    };
    // A misspelt reading stops the script; a default of 0 would pass for a flag that is off.
    if (!state.contains(name)) throw std::runtime_error(fmt::format("no reading hero.{}", name));
    return fmt::to_string(state.at(name));
}

void Dress(Script& script, Words arguments) {
    script.session.Opened();
    const int hero = MyDebug::GetCharacterByConfigName(arguments[0]);
    if (hero < 0) throw std::runtime_error("no hero " + arguments[0]);
    MyDebug::UnlockCharacter(hero);
    RuntimeData& data = RuntimeData::Instance();
    data.currCharacterID = hero;
    // Parts count from 1 but the avatars array from 0, so part 1 is kept in avatars[0].
    for (int part = 1; part <= MyDebug::avatarPartNum; ++part) {
        const int costume = MyDebug::GetAvatarID(hero, RoundToInt(ToNumber(arguments[1])), part);
        MyDebug::AddCostumeCount(costume, 1);
        data.characterDict->at(hero).avatars[part - 1] = costume;
    }
    // The loop changes the hero's entry in place, so one save after it covers every part.
    data.characterDict.Save();
}

const bool addedCommands = AddCommands({{"dress", 2, Dress}});
const bool addedReadings = AddReadings({{"hero", HeroState}});

}  // namespace
