/*
 * Shows and carries out the effects of a running skill. The coin waves and the magnet are switched
 * by the SkillStart and SkillStop messages, while the shield's bubble asks the hero for its state
 * on each late frame and needs no message.
 */
#include "actors/skills/Skills.h"

#include "actors/hero/PlayerController.h"
#include "core/events/MsgType.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"

namespace {
/// A wave comes when the hero is this far short of what the last one reached.
constexpr float waveMargin = 4;
}  // namespace

AUTHORABLE(SkillMidas);
AUTHORABLE(SkillMagnet);
AUTHORABLE(SkillShieldView);

void SkillMidas::OnStart() {
    player = CurrentHero();
    Listen(MsgType::SkillStart, [this] {
        isSkillRunning = true;
        ResetMark();
    });
    Listen(MsgType::SkillStop, [this] { isSkillRunning = false; });
}

void SkillMidas::OnFrame() {
    if (!isSkillRunning || player->Position().x < start + screenDistance) return;
    LevelManager::Instance().TileEvent(ETileEvent::MidasTouch);
    ResetMark();
}

// Measures anew from the hero and the camera's right edge, as both have moved since the last wave.
// With the hero at 10 and the edge at 30, the distance is 16 and the next wave comes at 26.
void SkillMidas::ResetMark() {
    start = player->Position().x;
    screenDistance = SimpleCameraController::Instance().GetScreenRight() - start - waveMargin;
}

void SkillMagnet::Describe(Type<SkillMagnet>& type) {
    type.Required("magnet", &SkillMagnet::magnet);
}

void SkillMagnet::OnStart() {
    player = CurrentHero();
    Listen(MsgType::SkillStart, [this] { magnet->SetActive(true); });
    Listen(MsgType::SkillStop, [this] { magnet->SetActive(false); });
}

void SkillShieldView::Describe(Type<SkillShieldView>& type) {
    type.Required("bubble", &SkillShieldView::bubble);
}

void SkillShieldView::OnLateFrame() {
    bubble->SetActive(TheHero().HasSkillShield());
}
