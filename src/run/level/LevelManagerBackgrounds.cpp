/*
 * Chooses the background a level opens with and moves on to the next as endless stages are
 * cleared. InitBackgrounds settles the order and the starting index that the other methods read.
 * Hiding the old background is left to the caller, and has to come before ToNextBackground changes
 * the index.
 */
#include "core/base/Lookup.h"
#include "core/rules/Constants.h"
#include "core/rules/Levels.h"
#include "core/tables/Res.h"
#include "run/background/BackgroundController.h"
#include "run/effects/FragmentManager.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"

void LevelManager::InitBackgrounds() {
    if (isRandBg) {
        // Shuffles from the back: each pass swaps a random one of the first count entries into the
        // last of those places, which later passes leave alone.
        for (int count = static_cast<int>(backgrounds.size()); count > 1; --count)
            std::swap(backgrounds[Chance().Range(0, count)], backgrounds[count - 1]);
    }
    // A chapter without its own background is drawn on the first.
    currBackgroundIndex = Entry(backgrounds, Config().chapter, "the level's backgrounds") ? Config().chapter : 0;
    if (!backgrounds.empty()) backgrounds[currBackgroundIndex]->Object().SetActive(true);
    const Material* debris = Entry(*Res::Instance().fragmentMaterials, Config().chapter, "the fragment materials");
    if (debris) FragmentManager::Instance().material = *debris;
}

BackgroundController* LevelManager::CurrBackground() const {
    return backgrounds.empty() ? nullptr : backgrounds[currBackgroundIndex].Get();
}

void LevelManager::ToNextBackground() {
    constexpr float quickening = 0.1f;
    // A level without backgrounds is reported when it begins, and still speeds up.
    const int count = static_cast<int>(backgrounds.size());
    if (MyDebug::IsEndlessLevel()) {
        // Wraps round: with three backgrounds, index 2 goes to (2 + 1) % 3 = 0.
        if (count > 0) currBackgroundIndex = (currBackgroundIndex + 1) % count;
        currTimeBase = std::min(MyDebug::maxTimeBase, currTimeBase + quickening);
        GameManager::Instance().timeBase = currTimeBase;
        Log::Info("timebase {}", currTimeBase);
    }
    if (count > 0) backgrounds[currBackgroundIndex]->Object().SetActive(true);
}
