/*
 * Fits the main camera's view to the screen at creation, and plays the shake and the shockwave.
 * The half width and half height that `UpdateScreenData` stores feed the off-screen tests, the
 * resting offset and the spawn place of missiles, so they have to be measured again after a change
 * to the view. Shakes move the parent object, which leaves this object's local position free for
 * following the hero.
 */
#include "run/camera/SimpleCameraController.h"

#include "core/rules/Build.h"
#include "core/rules/Constants.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffect.h"
#include "engine/tween/Shake.h"
#include "engine/widgets/RectTransform.h"
#include "run/flow/Hooks.h"
#include "ui/panels/UIManager.h"

AUTHORABLE(SimpleCameraController);

namespace {

constexpr float designAspect = 16.0f / 9;
// At or below this the view is enlarged: 4:3 (1.33) is, 16:10 (1.6) is not.
constexpr float squarishAspect = 16.0f / 11;
constexpr float notchedAspect = 2.1f;
constexpr float squarishGrowth = 0.5f;
constexpr float notchInset = 40;
constexpr float minBulletAdapter = 0.8f;
constexpr float maxBulletAdapter = 1.2f;
constexpr float restingShare = 1.4f / 3.8f;  ///< Of the way from the centre to the left edge.
constexpr float bulletInset = 0.9f;

}  // namespace

void SimpleCameraController::Describe(Type<SimpleCameraController>& type) {
    type.Field("cameraUI", &SimpleCameraController::cameraUI)
        .Field("cameraScreenshot", &SimpleCameraController::cameraScreenshot)
        .Field("followTime", &SimpleCameraController::followTime)
        .Field("followBonusSpeedMax", &SimpleCameraController::followBonusSpeedMax)
        .Field("followBonusSpeedAcc", &SimpleCameraController::followBonusSpeedAcc)
        .Field("shockwave", &SimpleCameraController::shockwave)
        .Field("bloom", &SimpleCameraController::bloom)
        .Field("windFX", &SimpleCameraController::windFX);
}

void SimpleCameraController::OnCreate() {
    Log::Info("{}", App().ScreenSize().x >= App().ScreenSize().y ? "Landscape" : "Portrait");
    UpdateScreenData();
    AdaptToScreen();
    // Comes after `AdaptToScreen`, which may have widened the view.
    offset = screenWidth * restingShare;
    if (MyDebug::IsBloomOn() && MyDebug::GetSceneIndex() == MyDebug::NormalSceneIndex) bloom->SetEnabled(true);
}

/// A window can be widened in the middle of a run, and tiles and missiles must still come in from its edge.
void SimpleCameraController::FollowWindow() {
    // Only the measures and the offset are renewed. `AdaptToScreen` is not run again, since
    // `ShowMoreGround` adds to the camera's size and would enlarge the view each time.
    if (Vec2(App().ScreenSize()) == measuredScreen) return;
    UpdateScreenData();
    offset = screenWidth * restingShare;
}

void SimpleCameraController::UpdateScreenData() {
    const Vec2 halfView = Camera::Main().View().Size() / 2.0f;
    screenWidth = halfView.x;
    screenHeight = halfView.y;
    measuredScreen = App().ScreenSize();
}

void SimpleCameraController::AdaptToScreen() {
    // Taken before `ShowMoreGround` changes the height, so the ratio below compares the final
    // width with the height at the start. For a half height of 5 and a half width of 10, the
    // design width is 8.89 and `bulletAdapter` 1.125.
    const float designWidth = screenHeight * designAspect;
    const float aspect = screenWidth / screenHeight;
    if (aspect <= squarishAspect) {
        ShowMoreGround();
    } else if (aspect > notchedAspect && (MyDebug::IsIOS() || MyDebug::IsDeveloper())) {
        AvoidNotch();
    }
    bulletAdapter = std::clamp(screenWidth / designWidth, minBulletAdapter, maxBulletAdapter);
}

void SimpleCameraController::ShowMoreGround() {
    Camera::Main().orthographicSize += squarishGrowth;
    if (cameraUI) cameraUI->orthographicSize += squarishGrowth;
    // Moving down by the growth keeps the top edge in place, so that all the added height appears
    // at the bottom.
    Object().Translate({0, -squarishGrowth});
    UpdateScreenData();
}

void SimpleCameraController::AvoidNotch() {
    RectTransform& root = *UIManager::Instance().rootTransform;
    const Rect offsets = root.Offsets();
    root.SetOffsets({{notchInset, offsets.min.y}, {-notchInset, offsets.max.y}});
    iPhoneX = true;
}

bool SimpleCameraController::IsOffScreen(Vec2 pos) const {
    const Vec2 distance = glm::abs(pos - Object().Position());
    return distance.x >= screenWidth || distance.y >= screenHeight;
}

float SimpleCameraController::GetBulletSpawnX(bool isReverse) const {
    return isReverse ? GetScreenLeft() + bulletInset : GetScreenRight() - bulletInset;
}

void SimpleCameraController::ShakeScreen(float amount, float time) {
    SceneObject& rig = *Object().Parent();
    // A killed shake leaves the rig displaced, so it goes back to its resting place at the origin
    // before the next one starts.
    if (shakeTween.IsPlaying()) {
        shakeTween.Kill();
        rig.SetPosition({0, 0});
    }
    shakeTween = ShakePosition(rig, time, {.strength = amount, .vibrato = 50}).Unscaled();
}

void SimpleCameraController::Shockwave(Vec2 pos, float scale, float duration) {
    // Left alive, the old tween would switch the effect off in the middle of the new one.
    shockwaveTween.Kill();
    shockwave->SetEnabled(true);
    shockwave->effect = {.time = 0, .center = Camera::Main().WorldToViewport(pos)};
    // `scale` is the effect time reached at the end: 2 over a duration of 0.5 runs at four times
    // real time.
    shockwaveTween = TweenFloat(*this, 0, scale, duration, [this](float time) { shockwave->effect.time = time; })
                         .Ease(Ease::Linear)
                         .Unscaled()
                         .OnComplete([this] { shockwave->SetEnabled(false); });
}
