#pragma once

#include <utility>

#include "engine/scene/Ref.h"

class CoinTile;

/// The bubble that the hero pushes against, until the probes lose it, it empties or the hero flies.
class HeroBump {
public:
    bool IsBumping() const { return isBumping; }
    /// May be gone while the hero still pushes.
    CoinTile* Tile() const;

    void Start(Ref<CoinTile> tile) {
        isBumping = true;
        currBumpTile = std::move(tile);
    }
    void End() { isBumping = false; }
    /// What the probes found ahead in this frame.
    void KeepOn(bool isStillAhead) { isBumping = isStillAhead; }

private:
    bool isBumping = false;
    Ref<CoinTile> currBumpTile;
};
