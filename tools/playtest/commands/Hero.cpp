// What a script can ask of the hero: hero.height, hero.dead and so on.

#include <map>

#include <fmt/format.h>

#include "actors/hero/PlayerController.h"
#include "playtest/script/Vocabulary.h"
#include "run/flow/GameManager.h"

namespace {

constexpr float groundLevel = -5;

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
    if (!state.contains(name)) throw std::runtime_error(fmt::format("no reading hero.{}", name));
    return fmt::to_string(state.at(name));
}

const bool added = AddReadings({{"hero", HeroState}});

}  // namespace
