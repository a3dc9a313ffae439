/*
 * Drives the hero's looks through an animator, which holds the states, and a skeletal rig that
 * copies them. UpdateAnimator sets the animator's pace and parameters, MirrorAnimation passes
 * state changes and pace on to the rig, and Tilt leans the figure along its path. The rig can be
 * null, so its uses are guarded, and currAnimName records what it was last told to play.
 */
#include "actors/avatar/AvatarController.h"
#include "actors/avatar/Avatars.h"
#include "actors/energy/EnergyController.h"
#include "actors/hero/PlayerController.h"
#include "core/state/RuntimeData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Armature.h"
#include "engine/render/SpriteRenderer.h"

namespace {

/// By EAnimState. The animator's states and the rig's animations share these names.
constexpr std::array<std::string_view, 4> anims{"Run", "Fly", "Fall", "Dash"};
/// The running speed at which the animator plays at its base speed.
constexpr float baseSpeed = 7.5f;
constexpr float giantPace = 0.8f;
/// The tilt of a hero that climbs as fast as it runs.
constexpr float diagonalTilt = 45;

}  // namespace

void PlayerController::InitAvatar() {
    if (skelanimator) skelanimator->Object().Destroy();
    // With no name recorded, the next mirroring sees a difference and starts the current animation
    // on the new rig.
    currAnimName.clear();
    const AvatarController* avatar =
        MyDebug::InstantiateSkelAnim(RuntimeData::Instance().currCharacterID, *avatarRoot, false);
    skelanimator = avatar ? avatar->skelanimator : nullptr;
}

void PlayerController::ShowAvatar(bool value) {
    if (skelanimator) skelanimator->Object().SetActive(value);
}

void PlayerController::PlayAvatar(const std::string& animation) {
    currAnimName = animation;
    if (skelanimator && !skelanimator->IsPlaying(animation)) skelanimator->Play(animation);
}

void PlayerController::UpdateAnimator(float speed) {
    const float pace = IsHurting() || IsBacklashing() ? 1 : SpeedModifier() * std::abs(Speed()) / baseSpeed;
    // The base speed is the floor as well as the unit. With a base of 1, a maximum of 1.5 and no
    // speed modifier, running at 6 gives 0.8, raised to 1, and running at 15 gives 2, cut to 1.5.
    animator->speed =
        std::max(std::min(pace * config->animatorBaseSpeed, config->animatorMaxSpeed), config->animatorBaseSpeed);
    if (skelanimator) MirrorAnimation();

    animator->SetFloat("Speed", speed);
    animator->SetBool("Invincible", !IsHurting() && IsInvincibleAfterHurt());
    animator->SetBool("PowerupBool", IsPowerup());
    animator->SetBool("Floating", IsFloating());
    if (energyController) animator->SetBool("Danger", energyController->IsInDanger());
    Tilt(speed);
}

void PlayerController::MirrorAnimation() {
    // In a state outside these names nothing matches, and the rig carries on with its last
    // animation.
    const auto anim = std::ranges::find_if(anims, [this](std::string_view name) { return animator->IsInState(name); });
    if (anim != anims.end() && *anim != currAnimName) {
        // The index is cast straight to the enum and later picks from animSpeeds, so the order of
        // the names must match both.
        currAnim = static_cast<EAnimState>(anim - anims.begin());
        PlayAvatar(std::string(*anim));
    }
    skelanimator->timeScale =
        animator->speed * config->animSpeeds[static_cast<int>(currAnim)] * (isGiant ? giantPace : 1);
    skelanimator->color = rd->color;
}

void PlayerController::Tilt(float speed) {
    const bool movesFreely = !IsBacklashing() && speed != 0 && !isCeilinged;
    // The angle is proportional to the slope rather than its arctangent: climbing at 3 while
    // running at 6 gives 22.5 degrees. The test above keeps a speed of 0 out of the division.
    const float tilt = movesFreely ? SpeedY() / speed * diagonalTilt : 0;
    const bool showsDash = currAnim == EAnimState::Dash && (IsDashing() || IsDashStopping());
    animator->Object().SetAngle(showsDash ? tilt : 0);
    dashShieldAnim->Object().SetLocalAngle(IsPowerup() ? tilt : 0);
}

void PlayerController::TweenAvatar(float x, float y, float time) {
    // The tween and CheckTweenAvatar both bring the scale to 1, so a giant is left out.
    if (isGiant) return;
    CheckTweenAvatar();
    avatarRoot->SetLocalScale({x, y});
    playerTween = Scale(avatarRoot, 1, time).Ease(Ease::InOutElastic).Unscaled();
}

void PlayerController::CheckTweenAvatar() {
    if (!playerTween.IsPlaying()) return;
    playerTween.Kill();
    avatarRoot->SetLocalScale(1);
}
