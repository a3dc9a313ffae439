/*
 * Looks up a scene's advertisement identifier for the running build in a constant table, and
 * chooses the application's identifier by the same platform checks. The table holds setting ids,
 * whose text is read at the time of the call.
 */
#include "services/ads/AdPlacements.h"

#include "core/rules/Build.h"
#include "core/tables/Res.h"
#include "platform/settings/StrType.h"

namespace {

using namespace StrType;

struct Placement {
    EAdScene scene;
    AccountId ios, google, china;
};

// Rows are found by scene, so their order is free. `{}` marks a scene for which the China build
// has no placement.
constexpr Placement placements[] = {
    {EAdScene::Double, AdIOSSceneDouble, AdGPSceneDouble, AdCNSceneDouble},
    {EAdScene::Save, AdIOSSceneSave, AdGPSceneSave, AdCNSceneSave},
    {EAdScene::DoubleGift, AdIOSSceneDoubleGift, AdGPSceneDoubleGift, {}},
    {EAdScene::HeroTrial, AdIOSSceneHeroTrial, AdGPSceneHeroTrial, {}},
    {EAdScene::Item, AdIOSSceneItem, AdGPSceneItem, {}},
    {EAdScene::Ads, AdIOSSceneAds, AdGPSceneAds, AdCNSceneAds},
    {EAdScene::Stamina, AdIOSSceneStamina, AdGPSceneStamina, AdCNSceneStamina},
    {EAdScene::Replace, AdIOSSceneReplace, AdGPSceneReplace, AdCNSceneReplace},
};

bool IsGooglePlay() {
    return Res::Instance().buildConfig.platform == GamePlatform::GooglePlay;
}

AccountId OfThisBuild(const Placement& placement) {
    if (MyDebug::IsIOS()) return placement.ios;
    if (IsGooglePlay()) return placement.google;
    if (MyDebug::IsAndroidChina()) return placement.china;
    Log::Error("invalid platform");
    return {};
}

}  // namespace

std::string GetAdSceneStr(EAdScene adScene) {
    // `None` has no row and gives an empty string.
    const auto* placement = std::ranges::find(placements, adScene, &Placement::scene);
    return placement == std::end(placements) ? "" : OfThisBuild(*placement).Value();
}

std::string GetAdAppID() {
    // Unlike a placement, this has no error case: a build that is neither iOS nor Google Play
    // takes the China identifier.
    return (MyDebug::IsIOS() ? AdIOSAppID : IsGooglePlay() ? AdGPAppID : AdCNAppID).Value();
}
