#include "run/level/FakeTime.h"

#include <utility>

#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/level/LevelManager.h"

AUTHORABLE(FakeTime);

namespace {

/// A stretch ends this far short of the laid level's end.
constexpr float endMargin = 9.5f;

}  // namespace

float FakeTimeStretch::AdvanceTo(float x) {
    const float way = x - std::exchange(last, x);
    return end > start ? duration * way / (end - start) : Time::Delta();
}

void FakeTime::OnEnable() {
    const LevelManager& level = LevelManager::Instance();
    stretch = {.start = TheRunHero().Position().x,
               .end = level.levelDistance - endMargin,
               .duration = level.currChunkData ? level.currChunkData->fakeTime : 0};
}

float FakeTime::GetDeltaTime() {
    // Between stretches, or a later skill would be charged for all the way since the last one, and end at once.
    if (!IsEnabled()) return Time::Delta();
    return stretch.AdvanceTo(TheRunHero().Position().x);
}
