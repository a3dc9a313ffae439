#pragma once

#include "core/enums/EDestructReason.h"
#include "engine/content/Template.h"
#include "engine/scene/Behaviour.h"

class DestructibleTile;
class SpriteRenderer;

/// A bubble with a stock of coins or prizes. Each bump lets the next one out, and the bump after the last bursts it.
class CoinTile : public Behaviour {
public:
    static void Describe(Type<CoinTile>& type);

    /// Wobbles it. Only a dash also lets a reward out.
    void Bump(bool dash, EDestructReason reason);
    /// Wobbles, empties and bursts it.
    void BumpAll(EDestructReason reason);
    /// Empties and bursts it. Gives the number of rewards let out, or -1 when it had burst before.
    int DoBumpAll(EDestructReason reason);
    void DoBump(int count, EDestructReason reason);

    bool IsBumpOver() const { return bumpCounter > totalCount; }
    /// Whether it was made with any rewards, however many are left.
    bool HasRewards() const { return !scores.empty() || !spawns.empty(); }

    std::vector<int> scores;       ///< The coins of each reward.
    std::vector<Template> spawns;  ///< The prizes, where there are no coins.

private:
    void OnCreate() override;
    void OnSpawned() override;
    void OnDespawned() override;

    void Wobble();
    void ShowContents(int index, bool shown);
    void BumpReward(float delay, float pitch, EDestructReason reason);
    void GivePrize(EDestructReason reason);
    void Celebrate(std::string_view prize);

    Ref<DestructibleTile> destructible;
    Ref<SpriteRenderer> rd;
    std::vector<Ref<SceneObject>> contents;  ///< What shows inside, by the number of rewards let out.
    Template bumpTemplate;
    int totalCount = 0;
    int bumpCounter = 0;
};
