#pragma once

#include "core/rules/Constants.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Template.h"
#include "engine/widgets/HitTest.h"
#include "screens/rewards/UIRewardItemBase.h"
#include "support/RunScreensTest.h"

/// The home scene, for a player who is past the tutorial and both guides.
class WardrobeTest : public RunScreensTest {
protected:
    WardrobeTest() {
        Data().tutFinished = 1;
        *Data().guideFinishedList = {MyDebug::guideCostumeIndex, MyDebug::guideAbilityIndex};
        Template::Named("Services").Instantiate();
        LoadScene(MyDebug::HomeSceneIndex);
        Seconds(1.5f);
    }

    /// A real finger on the middle of an element.
    void Tap(const SceneObject& element) {
        const Vec2 middle = CenterInPixels(element).value();
        Press(middle);
        Release(middle);
    }
    void Tap(std::string_view path) { Tap(Element(path)); }

    /// The template of the card that is up; empty when there is none.
    static std::string Card() {
        const auto* card = TheWorld().FindFirst<UIRewardItemBase>();
        return card ? card->Object().name : "";
    }
    static int Heard(const std::string& clip) { return App().Use<Mixer>().TimesStarted(clip); }
};
