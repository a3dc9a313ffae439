/*
 * Keeps a backdrop in the world lined up with a hero drawn by the interface's camera, on enabling
 * and again in each late frame. The flash of an upgrade runs apart from this, on its own sequence.
 */
#include "screens/hero/RoomScript.h"

#include "engine/render/Camera.h"
#include "run/camera/SimpleCameraController.h"
#include "screens/hero/UIHero.h"
#include "ui/motion/Pop.h"

AUTHORABLE(RoomScript);

namespace {

constexpr float authoredViewSize = 6;

}  // namespace

void RoomScript::Describe(Type<RoomScript>& type) {
    type.Required("basePoint", &RoomScript::basePoint).Required("upgradeLight", &RoomScript::upgradeLight);
}

void RoomScript::Place() {
    const Camera& world = Camera::Main();
    Object().SetLocalScale(authoredViewSize / world.orthographicSize);
    const Vec2 feet = UIHero::Instance()->avatarRoot->Object().Position();
    // Viewport coordinates are the common ground of the two cameras: the feet go in through the
    // interface's and come out through the world's.
    const Vec2 viewport = SimpleCameraController::Instance().cameraUI->WorldToViewport(feet);
    Object().Translate(world.ViewportToWorld(viewport) - basePoint->Position());
}

void RoomScript::OnUpgrade() {
    // A second upgrade during a flash restarts it, instead of leaving two sequences to pull at one
    // scale.
    upgradeTween.Kill();
    upgradeLight->SetLocalScale({0, upgradeLight->LocalScale().y});
    // The shaft is open at 0.3, holds until 0.6 and is shut at 0.7.
    upgradeTween = NewSequence()
                       .Insert(0, ScaleX(upgradeLight, 1, 0.3f).Ease(NamedCurve("outback2")))
                       .Insert(0.6f, ScaleX(upgradeLight, 0, 0.1f));
}
