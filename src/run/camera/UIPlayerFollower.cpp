/*
 * Carries the hero's place from the main camera's view over to the interface camera's.
 */
#include "run/camera/UIPlayerFollower.h"

#include "engine/render/Camera.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"

AUTHORABLE(UIPlayerFollower);

void UIPlayerFollower::OnStart() {
    player = GameManager::Instance().Player;
    cameraUI = SimpleCameraController::Instance().cameraUI;
}

void UIPlayerFollower::OnCameraMove() {
    if (!player || !player->IsEnabled()) return;
    // Taking off the last move gives where the hero stood before it.
    viewport = Camera::Main().WorldToViewport(player->Position() - Vec2{player->LastMove(), 0});
    Object().SetPosition(cameraUI->ViewportToWorld(viewport));
}
