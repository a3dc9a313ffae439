/*
 * Decides, from the saved player data and the level just played, what the last screen of a run
 * offers: a suggestion, doubled coins beside it, and a request for a rating. Nothing is written to
 * the saved data here. A chest or upgrade reminder may depend on a random draw, so two calls with
 * equal arguments can differ; a caller should ask once and keep the answer.
 */
#include "screens/end/Suggestions.h"

#include "core/rules/Chests.h"
#include "core/rules/Dates.h"
#include "core/rules/Guides.h"
#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "screens/end/PlayedLevel.h"
#include "services/ads/AdManager.h"
#include "ui/widgets/UINewMark.h"

namespace {

constexpr int leastLevelForSuggestions = 2;
constexpr int lastLevelAlwaysChest = 5;
constexpr int lastLevelAlwaysUpgrade = 6;
constexpr int leastCoinsWorthDoubling = 130;
constexpr int leastCoinsForBackup = 201;
// Zero-based like `levelIndex`, so 7 is the level shown as STAGE-8.
constexpr std::array ratingLevelIndices{7, 13, 17, 32, 39};

bool CanDouble() {
    return AdManager::Instance().CanWatch(EAdScene::Double);
}

/// Beginners are always reminded, and others every second time.
bool Reminds(int lastLevelAlways) {
    // At or below the limit `||` stops early and no number is drawn.
    return RuntimeData::Instance().level <= lastLevelAlways || Chance().Range(0, 100) < 50;
}

}  // namespace

bool IsGiftOnly() {
    return GameManager::Instance().levelIndex == 0 && PlayedLevelRecord().star > 0 &&
           std::ranges::count(*RuntimeData::Instance().guideFinishedList, MyDebug::guideCostumeIndex) == 0;
}

bool IsAbilityGuideNext() {
    // Tests for equality, so a player who is already past that level gets no suggestion from this.
    return MyDebug::IsGuide(MyDebug::guideAbilityIndex) &&
           RuntimeData::Instance().level == MyDebug::Hardcode("abilityminlevel");
}

// The first test that holds wins, so their order is the priority. With 150 coins, 20 of them for
// missions, and an advertisement ready, doubling beats a waiting gift. With no mission coins the
// same 150 reach the last line, and doubling is offered only if nothing above applied.
Suggestion ChooseSuggestion(int coins, int missionCoins) {
    using enum Suggestion;
    RuntimeData& data = RuntimeData::Instance();
    // Must precede the level test, which would answer None for a player still at level 1.
    if (IsGiftOnly()) return Gift;
    if (data.level < leastLevelForSuggestions) return None;
    if (IsAbilityGuideNext()) return Upgrade;
    if (missionCoins > 0 && CanDouble()) return DoubleCoins;
    if (MyDebug::IsGiftReady() && data.giftcount > 0) return Gift;
    if (MyDebug::HasDailyMissionToClaim()) return Daily;
    if (MyDebug::CanOpenChest() && Reminds(lastLevelAlwaysChest)) return Chest;
    if (UINewMark::IsAbilityAvailable(data.currCharacterID) && Reminds(lastLevelAlwaysUpgrade)) return Upgrade;
    return coins >= leastCoinsWorthDoubling && CanDouble() ? DoubleCoins : None;
}

// `ShowSuggestion` raises `showdoubleCount` with each offer and `OnWatch` sets it back to 0, so
// offers that are ignored often enough stop coming here.
bool OffersBackupAdvertisement(int coins) {
    RuntimeData& data = RuntimeData::Instance();
    return data.doubleCount >= MyDebug::Hardcode("doublecountthreshold") &&
           data.showdoubleCount < MyDebug::Hardcode("showdoublecountthreshold") && coins >= leastCoinsForBackup &&
           CanDouble();
}

bool IsRatingDue(int missionCoins) {
    return !RuntimeData::Instance().rated && PlayedLevelRecord().star == MyDebug::maxStar && missionCoins > 0 &&
           std::ranges::count(ratingLevelIndices, GameManager::Instance().levelIndex) > 0;
}
