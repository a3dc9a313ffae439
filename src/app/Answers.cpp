#include "app/Answers.h"

#include "actors/hero/HeroAnswers.h"
#include "core/analytics/LogManager.h"
#include "core/rules/Achievements.h"
#include "core/rules/Levels.h"
#include "missions/combo/ComboManager.h"
#include "missions/tutorial/TutorialEventManager.h"
#include "run/flow/GameManager.h"
#include "screens/run/UIContinue.h"
#include "services/channel/AndroidSdkManager.h"
#include "services/social/SocialManager.h"

namespace {

void AnswerTheRules() {
    App().Use<ChosenLevel>().index = [] {
        const GameManager* game = GameManager::Existing();
        return game ? game->levelIndex : -1;
    };
    App().Use<Achievements>().earned = SocialManager::Earned;
    App().Use<ChannelEvents>().tell = AndroidSdkManager::Hear;
}

void AnswerTheHero() {
    HeroAnswers& hero = HeroAnswers::Get();
    hero.combo = [] { return ComboManager::Instance().Combo(); };
    hero.coinTimer = [] { return ComboManager::Instance().CoinTimer(); };
    hero.addComboTimer = [](float seconds) { ComboManager::Instance().AddTimer(seconds); };
    hero.resetCombo = [] { ComboManager::Instance().ResetCombo(); };
    hero.tutorial = []() -> std::optional<TutorialGate> {
        const TutorialEventManager* tutorial = TutorialEventManager::Instance();
        if (!tutorial) return std::nullopt;
        return TutorialGate{.action = tutorial->currAction, .holdsFlight = tutorial->NeedFlyListener()};
    };
    hero.mayContinue = UIContinue::IsAvailable;
    hero.offerContinue = [] { UIContinue::Instance()->Show(); };
}

}  // namespace

void AnswerTheEarlierFolders() {
    AnswerTheRules();
    AnswerTheHero();
}
