#pragma once

#include "core/enums/EDestructReason.h"
#include "engine/base/Rect.h"
#include "engine/scene/Behaviour.h"

class BoxCollider;
class TileController;

/// Awards a "Perfect" for collecting or crashing every member tile in an area, whose lower left corner it marks. It
/// must be spawned before its members.
class GroupController : public Behaviour {
public:
    static void Describe(Type<GroupController>& type);

    /// How many members its chunk has in its area.
    int TotalNum() const { return totalNum; }

private:
    void OnSpawned() override;
    void OnDespawned() override { counter = 0; }
    void OnFrame() override;

    bool Covers(Vec2 position) const;
    int CountMembers() const;
    void OnTileSpawned(TileController& tile);
    void OnPickup(TileController& tile);
    void OnCrash(TileController* tile, EDestructReason /*reason*/) {
        if (tile) OnPickup(*tile);
    }
    void OnComplete();

    Ref<BoxCollider> col;  ///< Only its size counts.
    std::vector<std::string> tileNameList;
    std::vector<Ref<TileController>> tileList;  ///< Members that are out and not yet taken.
    Rect rect;                                  ///< In its chunk.
    int totalNum = 0;
    int counter = 0;
    bool isFailed = false;
};
