/*
 * Keeps the overlay of a run up to date from frame to frame. OnShow sets the captions and button
 * pictures for the chosen control layout and hides the missions in the tutorial. OnFrame then
 * advances the timer that fades the buttons and, while the missions are visible, turns each one's
 * progress into a fill and a star. ShowStar remembers what it last drew, so a star is redrawn only
 * when its state changes.
 */
#include "screens/run/UIPlay.h"

#include "actors/hero/PlayerController.h"
#include "core/base/Lookup.h"
#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "missions/model/MissionManager.h"
#include "run/flow/GameManager.h"
#include "run/input/RunControls.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/TouchButton.h"

AUTHORABLE(UIPlay);

namespace {

constexpr int lastLevelIndexWithButtons = 1;
constexpr float buttonsStayFor = 9;
constexpr float buttonFadeTime = 2;
constexpr Color endlessStarTint{0.94f, 0.45f, 0.92f, 1};

void Dress(TouchButton& button, std::string_view released, std::string_view pressed) {
    button.releasedSprite = Res::Instance().GetSprite(released);
    button.pressedSprite = Res::Instance().GetSprite(pressed);
    // The image is set as well, so the new look is there before the button is first pressed.
    button.ButtonImage()->SetSprite(button.releasedSprite);
}

/// From 0 to 1. A mission that has reached its target counts as complete before it is flagged.
float ProgressOf(const MissionData& mission) {
    const std::vector<int>& completed = RuntimeData::Instance().CompletedMissionList();
    // The first parameter is the count so far and the first condition holds the target, so the
    // caller must rule out an empty paramlist.
    const int count = mission.paramlist.front(), target = mission.res->conds.front().param;
    if (mission.isDone || count >= target || std::ranges::count(completed, mission.Id()) > 0) return 1;
    // Reached only below the target: 3 of 4 gives 0.75. A target of 0 with a count of 0 has
    // already returned 1, so it never divides by zero.
    return static_cast<float>(count) / static_cast<float>(target);
}

}  // namespace

void UIPlay::Describe(Type<UIPlay>& type) {
    type.Base<UIBase>().Required("buttonGroup", &UIPlay::buttonGroup).Required("skillBtn", &UIPlay::skillBtn);
    type.Required("leftCaption", &UIPlay::leftCaption).Required("rightCaption", &UIPlay::rightCaption);
    type.Required("missionRoot", &UIPlay::missionRoot);
    type.Field("missionFills", &UIPlay::missionFills).Field("missionStars", &UIPlay::missionStars);
}

void UIPlay::OnShow() {
    skillBtn->Object().SetActive(TheHero().CanBoostDash());
    missionRoot->SetActive(!GameManager::Instance().isTutorial);

    const UIManager& ui = UIManager::Instance();
    (ui.IsSwitching() ? rightCaption : leftCaption)->SetText(MyDebug::Text("control_fly"));
    (ui.IsSwitching() ? leftCaption : rightCaption)->SetText(MyDebug::Text("control_dash"));
    // The captions are written for both layouts, the pictures only for the switched one, where the
    // left button dashes and the right one flies.
    if (!ui.IsSwitching()) return;
    Dress(*ui.Controls().leftBtn, "ButtonDashRelease", "ButtonDash");
    Dress(*ui.Controls().rightBtn, "ButtonFlyRelease", "ButtonFly");
}

void UIPlay::OnFrame() {
    CheckButtonFade();
    if (missionRoot->IsActive()) UpdateMissions();
}

void UIPlay::CheckButtonFade() {
    const GameManager& game = GameManager::Instance();
    // In the first two levels, index 0 and 1, this is set again every frame, so the buttons stay
    // even after ResetButtonGroup.
    if (game.levelIndex <= lastLevelIndexWithButtons) isDone = true;
    if (isDone || game.isTutorial) return;
    // Counts only outside the tutorial. The fade begins after more than 9 seconds and takes 2, so
    // the buttons are gone after about 11.
    timer += Time::Delta();
    if (timer <= buttonsStayFor) return;
    isDone = true;
    buttonFadeTween = Fade(*buttonGroup, 0, buttonFadeTime);
}

void UIPlay::ResetButtonGroup() {
    // A fade still under way would go on pulling the alpha back to 0.
    buttonFadeTween.Kill();
    isDone = false;
    timer = 0;
    buttonGroup->alpha = 1;
}

void UIPlay::UpdateMissions() {
    // maxStar bounds the index into shownStars, and the list's own size bounds the fills. A
    // missing star image is dealt with in ShowStar.
    for (int slot = 0; slot < MyDebug::maxStar && slot < std::ssize(missionFills); ++slot) {
        const MissionData* mission = MissionManager::Instance().GetMissionData(slot);
        if (!mission || mission->paramlist.empty()) continue;
        const float progress = ProgressOf(*mission);
        missionFills[slot]->SetFillAmount(progress);
        // The exact comparison works because ProgressOf returns a literal 1 for a finished
        // mission.
        ShowStar(slot, progress == 1);
    }
}

void UIPlay::ShowStar(int slot, bool isEarned) {
    const Ref<Image>* shown = Entry(missionStars, slot, "missionStars of " + Object().name);
    // An entry of shownStars is empty until its first drawing and so equals neither true nor
    // false, which makes even an unearned star get its sprite once. After that, equal states
    // return here.
    if (!shown || std::exchange(shownStars[slot], isEarned) == isEarned) return;
    const bool isEndless = isEarned && MyDebug::IsEndlessLevel();
    const std::string_view earned = isEndless ? "levelstar_active2" : "levelstar_active";
    Image& star = **shown;
    star.SetSprite(Res::Instance().GetSprite(isEarned ? earned : "levelstar_inactive"));
    star.SetColor(isEndless ? endlessStarTint : Color::white);
}
