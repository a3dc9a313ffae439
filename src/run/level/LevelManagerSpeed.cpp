/*
 * Sets the hero's normal speed and raises it as the curve reaches certain buckets. CheckSpeedUp
 * starts a tween and raises currSpeedLevel with it, so CurrSpeed gives the target while the hero
 * is still gaining speed. CheckSpeedUpDone relies on that to finish a tween early.
 */
#include "core/configs/LevelConfig.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/level/LevelManager.h"

void LevelManager::InitializePlayer() {
    const std::vector<float>& speeds = Config().speeds;
    if (speeds.empty()) return TheRunHero().SetNormalSpeed(defaultSpeed);
    TheRunHero().SetNormalSpeed(GameManager::Instance().TestFlag() ? speeds.back() : speeds.front());
}

float LevelManager::CurrSpeed() {
    return Config().speeds.empty() ? defaultSpeed : Config().speeds[currSpeedLevel];
}

void LevelManager::CheckSpeedUp(int level) {
    constexpr float speedUpTime = 4;
    const std::vector<float>& speeds = Config().speeds;
    const std::vector<int>& speedLevels = Config().speedLevels;
    if (currSpeedLevel + 1 >= speeds.size() || currSpeedLevel >= speedLevels.size()) return;
    // With speeds 8, 9, 10 and speedLevels 2, 4, bucket 2 starts the rise to 9 and bucket 4 then
    // the one to 10.
    if (level != speedLevels[currSpeedLevel] || TheRunHero().NormalSpeed() >= speeds[currSpeedLevel + 1]) return;

    // A rise still under way jumps to its target, so that the next starts from a full step.
    CheckSpeedUpDone();
    const auto setSpeed = [this](float speed) { OnSpeedUp(speed); };
    speedupTween = TweenFloat(*this, TheRunHero().NormalSpeed(), speeds[++currSpeedLevel], speedUpTime, setSpeed)
                       .Ease(Ease::Linear);
}

void LevelManager::OnSpeedUp(float value) {
    TheRunHero().SetNormalSpeed(value);
}

void LevelManager::CheckSpeedUpDone() {
    if (!speedupTween.IsPlaying()) return;
    speedupTween.Kill();
    TheRunHero().SetNormalSpeed(CurrSpeed());
}
