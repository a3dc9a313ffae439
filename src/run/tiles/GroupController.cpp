/*
 * Awards or denies a "Perfect" for one area of a chunk. At spawn the members are counted from the
 * chunk's data, before they exist; each tile announced afterwards is listed if it fits. Pickups
 * and crashes both move a tile from the list to the counter. A full counter completes the group,
 * and a hero that gets past the area first fails it.
 */
#include "run/tiles/GroupController.h"

#include "core/events/MsgType.h"
#include "core/text/Text.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "run/camera/UIPlayerFollower.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/level/LevelManager.h"
#include "run/tiles/TileController.h"
#include "sound/SoundManager.h"
#include "ui/toasts/Toasts.h"

AUTHORABLE(GroupController);

void GroupController::Describe(Type<GroupController>& type) {
    type.Required("col", &GroupController::col).Field("tileNameList", &GroupController::tileNameList);
}

void GroupController::OnSpawned() {
    const Vec2 tilePos = LevelManager::Instance().currTilePos;
    isFailed = false;
    tileList.clear();
    // Must be set before CountMembers, which tests positions against it through Covers.
    rect = {tilePos, tilePos + col->Size()};
    totalNum = CountMembers();
    counter = 0;
    Listen(MsgType::TileSpawned, &GroupController::OnTileSpawned);
    Listen(MsgType::Pickup, &GroupController::OnPickup);
    Listen(MsgType::Crash, &GroupController::OnCrash);
}

// The right and top edges are out: an area from 0 to 4 takes a tile at 3.9 but not one at 4, which
// the next area may claim.
bool GroupController::Covers(Vec2 position) const {
    return rect.Contains(position) && position.x < rect.max.x && position.y < rect.max.y;
}

int GroupController::CountMembers() const {
    const ChunkData* chunk = LevelManager::Instance().currChunkData;
    if (!chunk) return 0;
    int members = 0;
    for (const ChunkTileData& tiles : chunk->chunkTiles) {
        if (std::ranges::find(tileNameList, tiles.name) == tileNameList.end()) continue;
        members += std::ranges::count_if(tiles.posList, [this](Vec2 position) { return Covers(position); });
    }
    return members;
}

// Taken and listed members together never exceed totalNum: of 5 members, 2 taken and 3 listed
// close the group to newcomers.
void GroupController::OnTileSpawned(TileController& tile) {
    // The next chunk's tiles may have the same places in their chunk.
    if (counter + std::ssize(tileList) >= totalNum || !Covers(tile.TilePos())) return;
    const auto isItsKind = [&](const std::string& name) { return tile.Object().name.starts_with(name); };
    if (std::ranges::any_of(tileNameList, isItsKind) && std::ranges::count(tileList, Ref(tile)) == 0)
        tileList.emplace_back(tile);
}

void GroupController::OnPickup(TileController& tile) {
    // Erasing doubles as the membership test, so a tile that is reported twice counts once.
    if (isFailed || std::erase(tileList, Ref(tile)) == 0) return;
    if (++counter == totalNum) OnComplete();
}

void GroupController::OnComplete() {
    const UIPlayerFollower& follower = UIPlayerFollower::Instance();
    MyDebug::ShowMsg(MyDebug::Text("perfect"), follower.Viewport(), "MsgTextPlay", &follower.Object());
    SoundManager::Instance().Play("perfect");
    MsgType::Perfect.Broadcast(*this);
}

void GroupController::OnFrame() {
    // A group without members stops here at once, as 0 >= 0, and neither completes nor fails.
    if (isFailed || counter >= totalNum) return;
    const Ref<RunHero>& hero = GameManager::Instance().Player;
    if (!hero || hero->Position().x <= Object().Position().x + rect.Width()) return;
    isFailed = true;
    MsgType::PerfectFailed.Broadcast();
}
