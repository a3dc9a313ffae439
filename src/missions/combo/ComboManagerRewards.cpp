/*
 * Turns the game's messages into score, energy, combo steps and timer seconds. RegisterMessages
 * ties each message to a handler or a short lambda, and most of them go through Pay with one of
 * the constant rewards below. The handlers add what depends on the reason, the tag or the hero.
 * They share the timer and the coin hold with OnFrame, which runs both down.
 */
#include "actors/energy/EnergyController.h"
#include "actors/hero/PlayerController.h"
#include "actors/skills/PlayerSkillController.h"
#include "core/base/Tag.h"
#include "core/events/MsgType.h"
#include "core/rules/Levels.h"
#include "core/text/Text.h"
#include "engine/text/Format.h"
#include "missions/combo/ComboManager.h"
#include "missions/combo/UIComboManager.h"
#include "missions/model/MissionAnswers.h"
#include "run/flow/GameManager.h"
#include "ui/toasts/Toasts.h"

/// It is paid in this order, so the score goes by the rate before the step.
struct ComboManager::Reward {
    int score = 0;     ///< Also as much energy and skill power, unless it has its own `energy`.
    float energy = 0;  ///< The same in every level.
    int steps = 0;
    float seconds = 0;  ///< On the timer, whether that runs or not.

    // Only the score is multiplied. With a factor of 2 a missile pays 140 points but still 100
    // energy and one step.
    Reward ScoreTimes(int factor) const { return {score * factor, energy, steps, seconds}; }
};

namespace {

using enum EDestructReason;
using Reward = ComboManager::Reward;

constexpr Reward missile{.score = 70, .energy = 100, .steps = 1};
constexpr Reward chainedMissile{.score = 50, .energy = 80, .steps = 1, .seconds = 1};
constexpr Reward pit{.score = 30, .steps = 1};
constexpr Reward laser{.score = 100, .steps = 1, .seconds = 0.3f};
constexpr Reward robot{.score = 50};
constexpr Reward bubbleLanding{.score = 10, .seconds = 0.3f};
constexpr Reward bubbleHit{.score = 10, .steps = 1};
constexpr Reward bubbleOrDrum{.score = 20};
// With an energy of its own, a crate's 10 points do not feed the skill power.
constexpr Reward crate{.score = 10, .energy = 12, .seconds = 0.1f};
constexpr Reward explodedCrate{.steps = 1};
constexpr Reward skill{.steps = 1, .seconds = 2};
constexpr Reward perfectStep{.steps = 1, .seconds = 1};

constexpr int perfectScore = 200;
constexpr float perfectLeastEnergy = 150;
constexpr float perfectDrainSeconds = 2;  ///< A perfect makes up for at least this much of the drain.

constexpr float coinHold = 0.12f;
constexpr float bubbleHold = 0.2f;
constexpr float powerupGrace = 3;

constexpr int longestBurst = 4;
constexpr float burstSeconds = 0.5f;
constexpr int burstPower = 100;
constexpr Vec2 burstToastPlace{0.5f, 0.65f};

bool IsAnyOf(EDestructReason reason, std::initializer_list<EDestructReason> reasons) {
    return std::ranges::count(reasons, reason) > 0;
}

// For energy that is added directly. AddScore does its own halving in endless levels, so its
// amounts must not pass through here as well.
float EnergyShare() {
    return MyDebug::IsEndlessLevel() ? 0.5f : 1;
}

}  // namespace

void ComboManager::RegisterMessages() {
    Listen(MsgType::GetCoin, &ComboManager::OnGetCoin);
    Listen(MsgType::DestructTile, &ComboManager::OnDestructTile);
    Listen(MsgType::CrashMissile, &ComboManager::OnCrashMissile);
    Listen(MsgType::DodgeMissile, [](bool, bool) {});  // A dodge earns nothing by itself.
    Listen(MsgType::ChainCrashMissile, [this] { Pay(chainedMissile.ScoreTimes(TheHero().MissileScoreRate())); });
    Listen(MsgType::CrossPit, [this](SceneObject&, EDestructReason reason) { Pay(pit, reason); });
    Listen(MsgType::CrashLaser, [this](EDestructReason reason) { Pay(laser, reason); });
    Listen(MsgType::LandOnBubble, [this] { Pay(bubbleLanding); });
    Listen(MsgType::LandOnRobot, [this] { Pay(robot); });
    Listen(MsgType::CrashRobot, &ComboManager::OnCrashRobot);
    Listen(MsgType::HitBubble, &ComboManager::OnHitBubble);
    Listen(MsgType::BubbleBumpAll, &ComboManager::OnBubbleBumpAll);
    Listen(MsgType::TileExploded, [this] { Pay(explodedCrate); });
    Listen(MsgType::PowerupGet, &ComboManager::OnPowerupGet);
    // Sets the timer directly because BumpTimer would cap it at maxTimer: a duration of 2 gives 5
    // seconds here.
    Listen(MsgType::PowerupLateEnd, [this] { timer = duration + powerupGrace; });
    Listen(MsgType::SkillStart, [this] { Pay(skill); });
    Listen(MsgType::SkillStop, [this] { Pay(skill); });
    Listen(MsgType::BurstDash, &ComboManager::OnBurstDash);
    Listen(MsgType::Perfect, &ComboManager::OnPerfect);
}

void ComboManager::Pay(const Reward& reward, EDestructReason reason) {
    // The last argument makes the base score double as energy and skill power only if the reward
    // has no energy of its own, so nothing is credited twice.
    if (reward.score > 0) AddScore(reward.score, reason, reward.energy == 0);
    if (reward.energy > 0) EnergyController::Instance().Add(reward.energy);
    // The step comes before the seconds, as it first lifts the timer to the duration. A skill at
    // 0.5 seconds left, with a duration of 2, goes to 2 and then to the cap of 3.
    if (reward.steps > 0) AddCombo(reward.steps);
    if (reward.seconds > 0) BumpTimer(reward.seconds);
}

void ComboManager::OnGetCoin(SceneObject& source, int /*add*/) {
    if (source.tag != Tag::Pickup) return;
    // Set, not added to, so a row of coins renews the hold instead of piling it up.
    coinTimer = coinHold;
    AddTimer(coinTime);
}

void ComboManager::OnDestructTile(SceneObject& target, EDestructReason reason) {
    if (target.tag == Tag::Platform) {
        // A copy, as the energy depends on the level and the cause: a crate blown up by TNT in an
        // endless level gives 12 * 0.5 / 2 = 3.
        Reward reward = crate;
        reward.energy *= EnergyShare();
        if (IsAnyOf(reason, {BulletExplode, CurveBulletExplode, TNTExplode})) reward.energy /= 2;
        Pay(reward, reason);
    } else if (target.tag == Tag::CoinTile || target.tag == Tag::HitAway) {
        Pay(bubbleOrDrum, reason);
    }
    // Runs for every tag, even where nothing was paid, and after the payment so that the score
    // still goes by the old rate.
    StepForTile(target, reason);
}

void ComboManager::StepForTile(const SceneObject& target, EDestructReason reason) {
    if (IsAnyOf(reason, {Dash, Dashup, Burst})) {
        // All that one dash breaks is a single step.
        const int dashCount = TheHero().CurrDashCount();
        // Stores the current dash count while comparing it with the last one. If one dash breaks
        // three tiles, the first finds a new number and steps, and the other two find it
        // unchanged.
        if (std::exchange(lastDashCount, dashCount) != dashCount) AddCombo(1);
    } else if (target.tag == Tag::Platform) {
        // A dropped platform only prolongs a running timer. For other reasons outside the dashes a
        // platform earns no step here.
        if (reason == Drop) AddTimer(duration);
    } else if ((target.tag == Tag::HitAway && reason == None) ||
               IsAnyOf(reason, {BumpedBullet, BulletExplode, CurveBumpedBullet, CurveBulletExplode, TNTExplode,
                                BumpedEnemy, SkillFireball})) {
        AddCombo(1);
    }
}

void ComboManager::OnCrashMissile(bool /*isCurveBullet*/, EDestructReason reason) {
    Pay(missile.ScoreTimes(TheHero().MissileScoreRate()), reason);
    // Adding the maximum fills the timer to its cap whatever was left. It must follow Pay, whose
    // step sets the timer running if it had run out.
    if (reason == Stomp) AddTimer(maxTimer);
}

void ComboManager::OnCrashRobot(EDestructReason reason) {
    Pay(robot, reason);
    // A robot hit by one of these two still pays its score, but does not count as a step.
    if (!IsAnyOf(reason, {Bullet, CurveBullet})) AddCombo(1);
}

void ComboManager::OnHitBubble(SceneObject& /*bubble*/, bool isDashing) {
    if (!isDashing) return;
    Pay(bubbleHit);
    // AddTimer does nothing on a stopped timer, so the step paid above has to come first.
    AddTimer(bubbleHold);
    coinTimer = bubbleHold;
}

void ComboManager::OnBubbleBumpAll(int count) {
    // Three bubbles pay 30 points and three steps at once, all at the rate from before the steps.
    // A count of zero pays nothing, as Pay skips parts that are not above zero.
    Pay({.score = bubbleHit.score * count, .steps = count});
}

void ComboManager::OnPowerupGet() {
    if (timer <= 0) return;
    timer = duration;
    UIComboManager::Instance().UpdateComboMask(true);
}

void ComboManager::OnBurstDash(int burstcombo) {
    const int hits = std::min(longestBurst, burstcombo);
    // The first hit earns no step: a burst of 1 gives only the half second, and a burst of 6 is
    // cut to 4 and gives three steps.
    Pay({.steps = hits - 1, .seconds = burstSeconds});
    PlayerSkillController::Instance().AddPower(burstPower);
    const std::string words = Format("{0}\n+{1}<size=4> </size><size=18>{2}</size>", MyDebug::Text("burstdash"), hits,
                                     MyDebug::Text("playhits"));
    // As a part of the play panel, it does not hang over the pause panel.
    MyDebug::ShowMsg(words, burstToastPlace, "MsgTextPlayBD", &MissionAnswers::Get().playPanel());
}

void ComboManager::OnPerfect() {
    EnergyController& energy = EnergyController::Instance();
    Pay(perfectStep);
    // Comes after the step, so unlike the score within a Reward it goes by the new combo's rate.
    // Its energy is left out here because it is worked out below.
    AddScore(perfectScore, None, false);
    // At a drain of 100 a second this gives 200, and at 50 the minimum of 150 applies. An endless
    // level halves either.
    energy.Add(std::max(perfectLeastEnergy, perfectDrainSeconds * energy.CurrSpeed()) * EnergyShare());
}
