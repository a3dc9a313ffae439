#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Service.h"
#include "engine/scene/Ref.h"

class RectTransform;
class SceneObject;

/// A piece of costume on the hero screen.
struct CostumePiece {
    int avatarid = 0;
    SceneObject* object = nullptr;
};

/// The row of a set of costume pieces on the hero screen, and the part of it that shows the set's bonus.
struct CostumeSetRow {
    Ref<RectTransform> row, bonus;
};

/// What the missions, the combo and the tutorial ask of the screens that show them, which come after them. The game
/// fills these in as it starts, and each answer finds what it asks as the missions' own calls would.
struct MissionAnswers : Service {
    /// The run's play panel, which the burst's toast is a part of.
    std::function<SceneObject&()> playPanel;
    /// Hides the play panel, as the level's last mission ends the run.
    std::function<void()> hidePlayPanel;
    /// What the mission timers hang from, over the hero.
    std::function<SceneObject&()> heroFollower;
    /// The endless slot that the pre-run panel chose to replace, while there is one.
    std::function<std::optional<int>()> slotToReplace;

    // The hero screen, which must be there, as the guides point at its parts.

    std::function<std::vector<CostumePiece>()> costumePieces;
    /// The row of the set whose head piece is the one given, if the screen shows it.
    std::function<std::optional<CostumeSetRow>(int headAvatarid)> costumeSet;
    /// The first attribute's upgrade button; null when the hero has no attribute.
    std::function<Ref<RectTransform>()> firstUpgradeButton;

    static MissionAnswers& Get() { return App().Use<MissionAnswers>(); }
};
