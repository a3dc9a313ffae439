#pragma once

#include <functional>

#include "engine/app/Application.h"
#include "engine/app/Service.h"

enum class Achievement { FirstHero, FirstCostume };

/// Hears of the achievements that the rules grant. The leaderboards' front listens, and reports those it may.
struct Achievements : Service {
    std::function<void(Achievement)> earned;

    static void Earn(Achievement achievement) {
        if (const std::function<void(Achievement)>& earned = App().Use<Achievements>().earned) earned(achievement);
    }
};
