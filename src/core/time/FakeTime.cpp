#include "core/time/FakeTime.h"

#include <utility>

AUTHORABLE(FakeTime);

namespace {

/// A stretch ends this far short of the laid level's end.
constexpr float endMargin = 9.5f;

float HeroX() {
    return 0;  // RUN
}

}  // namespace

float FakeTimeStretch::AdvanceTo(float x) {
    const float way = x - std::exchange(last, x);
    return end > start ? duration * way / (end - start) : Time::Delta();
}

void FakeTime::OnEnable() {
    stretch = {.start = HeroX(), .end = -endMargin};  // RUN
}

float FakeTime::GetDeltaTime() {
    return stretch.AdvanceTo(HeroX());
}
