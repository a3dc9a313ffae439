#include "core/rules/Constants.h"
#include "core/rules/Levels.h"
#include "core/tables/Res.h"
#include "run/background/BackgroundController.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "ui/effects/FragmentManager.h"

void LevelManager::InitBackgrounds() {
    if (isRandBg) {
        for (int count = static_cast<int>(backgrounds.size()); count > 1; --count)
            std::swap(backgrounds[Chance().Range(0, count)], backgrounds[count - 1]);
    }
    currBackgroundIndex = Config().chapter;
    backgrounds.at(currBackgroundIndex)->Object().SetActive(true);
    FragmentManager::Instance().material = Res::Instance().fragmentMaterials->at(Config().chapter);
}

BackgroundController* LevelManager::CurrBackground() const {
    return backgrounds.empty() ? nullptr : backgrounds[currBackgroundIndex].Get();
}

void LevelManager::ToNextBackground() {
    constexpr float quickening = 0.1f;
    if (MyDebug::IsEndlessLevel()) {
        currBackgroundIndex = (currBackgroundIndex + 1) % static_cast<int>(backgrounds.size());
        currTimeBase = std::min(MyDebug::maxTimeBase, currTimeBase + quickening);
        GameManager::Instance().timeBase = currTimeBase;
        Log::Info("timebase {}", currTimeBase);
    }
    backgrounds[currBackgroundIndex]->Object().SetActive(true);
}
