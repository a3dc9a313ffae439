/*
 * Connects code in the lower folders to the managers and panels above it, without the lower code
 * having to include them. Each function here stores callbacks in a holder that the lower code
 * reads. Most callbacks look up their manager or panel only when they are called, so they can be
 * stored before any scene is loaded, but the application must exist by then.
 */
#include "app/Answers.h"

#include <fmt/format.h>

#include "actors/hero/HeroAnswers.h"
#include "core/analytics/LogManager.h"
#include "core/configs/LevelConfig.h"
#include "core/rules/Achievements.h"
#include "core/rules/Constants.h"
#include "core/rules/Levels.h"
#include "engine/render/Graphics.h"
#include "missions/combo/ComboManager.h"
#include "missions/model/MissionAnswers.h"
#include "missions/tutorial/TutorialEventManager.h"
#include "run/camera/UIPlayerFollower.h"
#include "run/flow/GameManager.h"
#include "screens/costumes/UIAvatarItemController.h"
#include "screens/costumes/UICostumeSetController.h"
#include "screens/hero/UIAttrItemController.h"
#include "screens/hero/UIHero.h"
#include "screens/rewards/UIRewardItemBase.h"
#include "screens/run/UIContinue.h"
#include "screens/run/UIPlay.h"
#include "screens/run/UIStart.h"
#include "services/channel/AndroidSdkManager.h"
#include "services/social/SocialManager.h"
#include "services/store/ServiceAnswers.h"

namespace {

void AnswerTheRules() {
    App().Use<ChosenLevel>().index = [] {
        // The level can be asked for with no run in progress, and -1 stands for that.
        const GameManager* game = GameManager::Existing();
        return game ? game->levelIndex : -1;
    };
    App().Use<Achievements>().earned = SocialManager::Earned;
    App().Use<ChannelEvents>().tell = AndroidSdkManager::Hear;
}

// A run is drawn in its chapter's world, and the endless level in all of them in turn.
void AnswerTheDrawing() {
    TheGraphics().kindOf = [](int scene) -> std::string {
        if (scene != MyDebug::NormalSceneIndex) return "";
        if (MyDebug::IsEndlessLevel()) return "endless";
        const GameManager* game = GameManager::Existing();
        // Level indexes count from 0 and level numbers from 1, so index 4 reads the row of level
        // 5. Without a game or a row the answer is "chapter0".
        const LevelConfig* level = game ? MyDebug::GetLevelConfig(game->levelIndex + 1) : nullptr;
        return fmt::format("chapter{}", level ? level->chapter : 0);  // The tutorial's is the first.
    };
}

void AnswerTheHero() {
    HeroAnswers& hero = HeroAnswers::Get();
    hero.combo = [] { return ComboManager::Instance().Combo(); };
    hero.coinTimer = [] { return ComboManager::Instance().CoinTimer(); };
    hero.addComboTimer = [](float seconds) { ComboManager::Instance().AddTimer(seconds); };
    hero.resetCombo = [] { ComboManager::Instance().ResetCombo(); };
    // The gate is built from the tutorial's state at the moment of the call, so a caller must ask
    // again to see a change. No value means that there is no tutorial, which differs from one that
    // holds nothing back.
    hero.tutorial = []() -> std::optional<TutorialGate> {
        const TutorialEventManager* tutorial = TutorialEventManager::Instance();
        if (!tutorial) return std::nullopt;
        return TutorialGate{.action = tutorial->currAction, .holdsFlight = tutorial->NeedFlyListener()};
    };
    hero.mayContinue = UIContinue::IsAvailable;
    // Needs the panel to be in the scene, as do the other answers here that use a panel's
    // Instance() without a test.
    hero.offerContinue = [] { UIContinue::Instance()->Show(); };
}

void AnswerTheMissions() {
    MissionAnswers& missions = MissionAnswers::Get();
    // The return type is written out because a lambda would otherwise deduce a plain SceneObject
    // and try to return a copy.
    missions.playPanel = []() -> SceneObject& { return UIPlay::Instance()->Object(); };
    missions.hidePlayPanel = [] { UIPlay::Instance()->Hide(); };
    missions.heroFollower = []() -> SceneObject& { return UIPlayerFollower::Instance().Object(); };
    missions.slotToReplace = []() -> std::optional<int> {
        if (const Ref<UIStart> panel = UIStart::Instance()) return panel->MissionIndexToReplace();
        return std::nullopt;
    };
    // The list is made at each call and points at the screen's own objects, so it should be used
    // at once and not kept beyond the life of the screen.
    missions.costumePieces = [] {
        std::vector<CostumePiece> pieces;
        for (const Ref<UIAvatarItemController>& item : UIHero::Instance()->CostumeItems())
            pieces.push_back({.avatarid = item->avatarid, .object = &item->Object()});
        return pieces;
    };
    missions.costumeSet = [](int headAvatarid) -> std::optional<CostumeSetRow> {
        for (const Ref<UICostumeSetController>& set : UIHero::Instance()->CostumeSets())
            if (set->avatarid == headAvatarid)
                return CostumeSetRow{.row = set->rectTransform, .bonus = set->setBonusRoot};
        return std::nullopt;
    };
    // An empty list has no front, so it is tested first and gives null. The written return type
    // lets both null and the button's rectangle convert to one type.
    missions.firstUpgradeButton = []() -> Ref<RectTransform> {
        const auto& abilities = UIHero::Instance()->AttrItems();
        if (abilities.empty()) return nullptr;
        return abilities.front()->upgradeBtn->Rectangle();
    };
}

void AnswerTheServices() {
    ServiceAnswers& services = ServiceAnswers::Get();
    services.showRewardCard = [](ERewardType type, int param) { UIRewardItemBase::Show(type, param); };
    services.refreshReplacedMission = [] { UIStart::Instance()->RefreshMission(); };
}

}  // namespace

void AnswerTheEarlierFolders() {
    AnswerTheRules();
    AnswerTheDrawing();
    AnswerTheHero();
    AnswerTheMissions();
    AnswerTheServices();
}
