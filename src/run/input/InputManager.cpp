/*
 * Turns keys and the right mouse button into touches at screen positions, so that they take the
 * same path as fingers. OnStart makes the bindings once, and each one works out its position
 * through a function when asked. Developers also get test keys, which OnFrame polls and which call
 * the UI, the hero or the game manager directly.
 */
#include "run/input/InputManager.h"

#include "core/rules/Build.h"
#include "core/rules/Heroes.h"
#include "core/tables/Res.h"
#include "engine/input/Input.h"
#include "engine/widgets/HitTest.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/flow/RunHooks.h"
#include "run/input/RunControls.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/SkillBar.h"
#include "ui/widgets/TouchButton.h"

AUTHORABLE(InputManager);

namespace {

// Near the screen's edges, where no pop-up has a button that a key could press by mistake.
constexpr Vec2 leftFinger{0.08f, 0.5f};
constexpr Vec2 rightFinger{0.92f, 0.5f};

constexpr std::pair<const char*, const char*> testKeys[] = {
    {"Action", "F1"}, {"Skill", "F2"}, {"Skill3", "F3"}, {"Skill4", "F4"}, {"Retry", "F5"}, {"Kill", "F6"},
};
constexpr int lethalDamage = 10000;

/// The middle of a button, if a finger there would press it.
std::optional<Vec2> Reach(const Ref<TouchButton>& button) {
    const std::optional<Vec2> middle = button ? CenterInPixels(button->Object()) : std::nullopt;
    // A button that is absent, has no middle or lies under another widget yields nothing, so a key
    // cannot press what a finger could not reach.
    return middle && HitTest(*middle).Receiver() == &button->Object() ? middle : std::nullopt;
}

bool TakesTouches(const Image& half) {
    return half.Object().IsActive() && half.takesTouches;
}

// Press and release come together, so the right side gets a tap and is never held.
void TapRight() {
    UIManager::Instance().OnRightPress();
    UIManager::Instance().OnRightRelease();
}

void KillHero() {
    // The started check comes first because TheRunHero throws when there is no hero.
    if (GameManager::Instance().IsGameStarted() && TheRunHero().IsEnabled()) TheRunHero().Hurt(lethalDamage, "");
}

void UnlockEveryHero() {
    for (const ResCharacter& hero : Res::Instance().resCharacterData->datalist) MyDebug::UnlockCharacter(hero.id);
}

}  // namespace

void InputManager::Describe(Type<InputManager>& type) {
    type.Operation("Pause", &InputManager::Pause);
}

void InputManager::Pause() {
    GameManager::Instance().Pause();
}

void InputManager::OnStart() {
    BindFingers();
    // Outside developer mode the test buttons get no keys here, though OnFrame still asks for
    // them.
    if (!MyDebug::IsDeveloper()) return;
    for (const auto& [button, key] : testKeys) TheInput().BindButton(button, key);
}

void InputManager::BindFingers() {
    const auto bind = [this](std::initializer_list<const char*> keys, auto where) {
        for (const char* key : keys) TheInput().BindTouch(key, *this, where);
    };
    // The position is a share of the current screen size: at 1920 by 1080 the left finger lands at
    // (153.6, 540).
    bind({"Z", "Left"}, [] { return App().ScreenSize() * leftFinger; });
    bind({"X", "Right"}, [] { return App().ScreenSize() * rightFinger; });
    // A mouse has one pointer, which flies on its side; so its right button dashes, upward while the left one flies.
    bind({rightMouseButton},
         [] { return App().ScreenSize() * (UIManager::Instance().IsSwitching() ? leftFinger : rightFinger); });
    bind({"Left Shift", "Right Shift"}, [] { return Reach(UIManager::Instance().Controls().skillBtn); });
    // The key that pauses also resumes, as the pause panel's own button does.
    bind({"Escape"}, [] {
        // The pause button is tried first. Once it is hidden or covered, the same key goes to the
        // resume button, or to nothing if that cannot be reached either.
        if (const std::optional<Vec2> pause = Reach(UIManager::Instance().Controls().pauseBtn)) return pause;
        return Reach(TheRunHooks().ResumeButton());
    });
    bind({"Space"}, [] {
        const Ref<SkillBar> bar = UIManager::Instance().powerbar;
        // The bar may be absent, and then the key touches nothing.
        return bar ? Reach(bar->button) : std::nullopt;
    });
}

void InputManager::OnFrame() {
    const Input& input = TheInput();
    // Without key events no button can have changed, so the frame ends before the UI or the hero
    // is asked for.
    if (input.KeyEvents().empty()) return;

    UIManager& ui = UIManager::Instance();
    // The key is tested before the hero, who is therefore needed only when it is pressed. During a
    // power-up the key does nothing and the other test keys are still checked.
    if (input.ButtonWentDown("Skill3") && !TheRunHero().IsPowerup()) {
        // Must be set before the tap, so that the dash it asks for already finds it.
        TheRunHero().SetDashup(true);
        return TapRight();
    }
    if (input.ButtonWentDown("Skill4")) return UnlockEveryHero();
    // Press and release are passed on separately, so holding this key holds the left side, unlike
    // the right side's single tap.
    if (input.ButtonWentDown("Action") && TakesTouches(*ui.Controls().tapLeftImage)) ui.OnLeftPress();
    if (input.ButtonWentUp("Action") && TakesTouches(*ui.Controls().tapLeftImage)) ui.OnLeftRelease();
    if (input.ButtonWentDown("Skill") && TakesTouches(*ui.Controls().tapRightImage)) TapRight();
    if (input.ButtonWentDown("Retry")) GameManager::Instance().Retry();
    if (input.ButtonWentDown("Kill")) KillHero();
}
