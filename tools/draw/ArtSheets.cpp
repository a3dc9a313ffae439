/*
 * Draws sheets of the heroes in their costumes and of the scrolling backgrounds. Both fill a
 * studio's scene, let time pass and shoot a strip, and the studio stacks the strips until they are
 * saved under the hero's or background's name. A hero's sheet has one strip for each costume set,
 * and a background's has one for each leg of its scroll.
 */
#include "actors/avatar/AvatarController.h"
#include "actors/avatar/Avatars.h"
#include "core/rules/Ids.h"
#include "core/tables/Res.h"
#include "draw/Sheets.h"
#include "draw/Studio.h"
#include "engine/animation/Armature.h"
#include "engine/render/Camera.h"
#include "run/background/BackgroundController.h"

namespace {

constexpr std::array poses{"Idle", "Run", "Fly", "Fall", "Dash"};
constexpr std::array moments{1.0f, 3.0f};  ///< Each pose is shown at two of its moments, by playing at two speeds.
// At speed 3 this shows the pose 0.39 seconds in.
constexpr float poseTime = 0.13f;
constexpr int costumeSets = 6;
constexpr Vec2 cell{2.6f, 2.7f};
// Five poses at two moments make ten cells: 26 by 2.7 units, which at 90 pixels a unit is 2340 by
// 243 pixels a strip.
constexpr Vec2 heroView{cell.x * poses.size() * moments.size(), cell.y};

void Pose(Studio& studio, int hero, int set, const char* pose, float speed, float x) {
    SceneObject& stand = TheWorld().Create("Stand", &studio.Props());
    stand.SetPosition({x + 0.3f, -0.15f});
    AvatarController& avatar = *MyDebug::InstantiateSkelAnim(hero, stand, false);
    avatar.useLocalAvatarData = true;
    avatar.avatarData = CharacterData(hero);
    // Parts count from 1, but the array from 0.
    for (int part = 1; part <= MyDebug::avatarPartNum; ++part)
        avatar.avatarData.avatars[part - 1] = MyDebug::GetAvatarID(hero, set, part);
    avatar.skelanimator->timeScale = speed;
    avatar.skelanimator->Play(pose);
    if (set == 0) studio.Caption(pose, {x - cell.x / 2 + 0.1f, cell.y / 2 - 0.15f}, 0.2f);
}

void DrawSet(Studio& studio, int hero, int set) {
    // Half a cell left of the edge, as x steps before each pose is drawn: from -14.3 the centres
    // run from -11.7 to 11.7.
    float x = -heroView.x / 2 - cell.x / 2;
    for (const char* pose : poses)
        for (const float speed : moments) Pose(studio, hero, set, pose, speed, x += cell.x);
    studio.Wait(poseTime);
    studio.ShootStrip();
}

/// Moves the camera as a run does, in steps that a layer's pieces can keep up with.
void Scroll(Studio& studio, BackgroundController& background, int units) {
    for (int step = 0; step < units; ++step) {
        Camera::Main().Object().Translate({1, 0});
        background.OnCameraMove(1);
        studio.Wait(0);
    }
}

}  // namespace

void DrawHeroes(const std::string& folder) {
    Studio studio(0, heroView, 90);
    for (const ResCharacter& hero : Res::Instance().resCharacterData->datalist) {
        for (int set = 0; set < costumeSets; ++set) DrawSet(studio, hero.id, set);
        studio.Save(fmt::format("{}/hero-{}.png", folder, hero.configname));
    }
}

void DrawBackgrounds(const std::string& folder) {
    constexpr Vec2 widestView{28, 12};
    // The legs add up, so the strips are taken 0, 16, 32, 64, 128 and 256 units from where the
    // background's scroll began.
    constexpr std::array legs{0, 16, 16, 32, 64, 128};  // The slowest layers take that long to come round.
    Studio studio(0, widestView, 45);
    for (BackgroundController* background : TheWorld().Find("Backgrounds")->GetAllInChildren<BackgroundController>()) {
        background->Object().SetActive(true);
        studio.Wait(1.1f);  // The power-up's fades in.
        for (const int leg : legs) {
            Scroll(studio, *background, leg);
            studio.ShootStrip();
        }
        background->Hide();
        studio.Save(fmt::format("{}/background-{}.png", folder, background->Object().name));
    }
}
