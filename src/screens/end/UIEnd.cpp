/*
 * Picks the first end screen when its object is enabled: the star result if missions count and the
 * saved record is below the maximum, otherwise the score.
 */
#include "screens/end/UIEnd.h"

#include "run/level/LevelManager.h"
#include "screens/end/PlayedLevel.h"
#include "screens/end/UIEndLevelUpEx.h"
#include "screens/end/UIEndRetry.h"

AUTHORABLE(UIEnd);

void UIEnd::OnEnable() {
    const bool missionsCount = LevelManager::Instance().IsClear() || MyDebug::IsEndlessLevel();
    if (missionsCount && PlayedLevelRecord().star < MyDebug::maxStar)
        UIEndLevelUpEx::Instance()->Show();
    else
        UIEndRetry::Instance()->Show();
}
