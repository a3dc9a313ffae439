#pragma once

#include <functional>
#include <optional>

#include "core/enums/ETutorialAction.h"
#include "engine/app/Application.h"
#include "engine/app/Service.h"

/// What a tutorial that is being played allows the hero.
struct TutorialGate {
    ETutorialAction action = ETutorialAction::Any;
    bool holdsFlight = false;  ///< A flight goes on for as long as the fly side is held.
};

/// What the hero and its energy ask of the combo, the tutorial and the run's screens, which come after them since they
/// count and show what the hero does. The game fills these in as it starts, and each answer finds or makes what it
/// asks, as the hero's own calls would.
struct HeroAnswers : Service {
    std::function<int()> combo;
    /// Above 0 while a streak of coins holds the energy's drain.
    std::function<float()> coinTimer;
    /// Prolongs the combo by some seconds.
    std::function<void(float seconds)> addComboTimer;
    std::function<void()> resetCombo;
    /// What the tutorial that is being played allows, or nothing when none can be found.
    std::function<std::optional<TutorialGate>()> tutorial;
    /// Whether the run may be continued for a price, and the offer to do so.
    std::function<bool()> mayContinue;
    std::function<void()> offerContinue;

    static HeroAnswers& Get() { return App().Use<HeroAnswers>(); }
};
