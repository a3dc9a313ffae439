/*
 * Moves the camera after the hero once per late frame and passes each step on. `FollowStep` picks
 * the step: none, a lagging one during a dash, an eased one after it, or the whole gap.
 * `isPlayerAhead` carries the lag from `DashStep` to `CatchUpStep`, which clears it once the gap
 * is closed.
 */
#include "core/events/MsgType.h"
#include "run/background/BackgroundController.h"
#include "run/camera/SimpleCameraController.h"
#include "run/camera/UICameraFollower.h"
#include "run/camera/UIPlayerFollower.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/level/LevelManager.h"
#include "ui/panels/UIManager.h"

namespace {

/// Of the way from the centre to the right edge. Each dash of a chain adds to the hero's lead, twice as much in wind,
/// and would carry it out of the picture.
constexpr float farthestShare = 0.2f;

}  // namespace

void SimpleCameraController::OnLateFrame() {
    FollowWindow();
    const GameManager& game = GameManager::Instance();
    if (!game.IsRunning() || !game.Player || UIManager::Instance().isPaused) return;
    MoveBy(FollowStep(*game.Player));
}

float SimpleCameraController::FollowStep(const RunHero& hero) {
    // The local x leaves out shakes, so following does not work against them.
    const float gap = hero.Position().x + offset - Object().LocalPosition().x;
    if (gap <= 0) return 0;
    if (hero.IsBumping()) {
        followTimer = 0;
        return 0;
    }
    const float longestLead = offset + screenWidth * farthestShare;
    // With a half width of 10, the offset is 3.68 and the longest lead 5.68, so a gap of 7 forces
    // a step of at least 1.32.
    if (hero.IsDashing() && !hero.IsPowerup()) return std::max(DashStep(hero), gap - longestLead);
    return isPlayerAhead ? CatchUpStep(gap, hero.LastMove()) : gap;
}

/// The camera lags behind a dash, which is what makes it look fast.
float SimpleCameraController::DashStep(const RunHero& hero) {
    const float step = Time::Delta() * (hero.NormalSpeed() + followBonusSpeed) * hero.SpeedModifier();
    isPlayerAhead = true;
    followTimer = 0;
    followBonusSpeed = std::min(followBonusSpeed + Time::Delta() * followBonusSpeedAcc, followBonusSpeedMax);
    return step;
}

float SimpleCameraController::CatchUpStep(float gap, float heroMove) {
    if (followTimer <= 0) {
        followTimer = followTime;
        // The lag as it was before the hero's latest move, which is added to each step separately.
        followLength = gap - heroMove;
    }
    // A quarter sine, fast at first: halfway through the time, 71% of the lag is made up.
    const auto madeUp = [this] { return followLength * std::sin((1 - followTimer / followTime) * pi / 2); };
    const float before = madeUp();
    followTimer = std::max(0.0f, followTimer - Time::Delta());
    const float step = std::max(0.0f, heroMove + madeUp() - before);
    if (step < gap && followTimer > 0) return step;

    followTimer = 0;
    isPlayerAhead = false;
    // Returning the whole gap ends the catch-up exactly on target, without overshoot or remainder.
    return gap;
}

void SimpleCameraController::OnUpdateX(float value) {
    MoveBy(value - Object().LocalPosition().x);
}

void SimpleCameraController::MoveBy(float step) {
    delta = step;
    // The object moves before `OnCameraMove`, because the followers read the camera's new
    // position.
    Object().SetLocalPosition(Object().LocalPosition() + Vec2(step, 0));
    OnCameraMove(step);
}

void SimpleCameraController::OnCameraMove(float step) {
    const LevelManager& level = LevelManager::Instance();
    for (BackgroundController* background : {level.CurrBackground(), level.powerupBackground.Get()})
        if (background && background->Object().IsActive()) background->OnCameraMove(step);
    UIPlayerFollower::Instance().OnCameraMove();
    if (UICameraFollower& follower = UICameraFollower::Instance(); follower.IsEnabled()) follower.OnCameraMove();
    MsgType::CameraMove.Broadcast(Vec3(Object().LocalPosition(), 0), step);
}
