/*
 * Shakes a value by drawing a list of random offsets when the tween starts, then blending from one
 * to the next as its share of the time grows.
 */
#include "engine/tween/Shake.h"

namespace {

/// The offsets to pass through, from rest to rest.
std::vector<Vec2> DrawSwings(float seconds, const ShakeSettings& settings) {
    // Half a second at 10 swings a second gives 5 pieces and 6 points, of which the first and last
    // stay at zero. At least 2 pieces leave room for one real swing.
    const int count = std::max(2, static_cast<int>(static_cast<float>(settings.vibrato) * seconds));
    std::vector<Vec2> swings(count + 1, Vec2(0, 0));
    float angle = Chance().Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        const float left = settings.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
        swings[i] = Direction(angle) * settings.strength * left;
        angle += 180 + Chance().Range(-settings.randomness, settings.randomness);
    }
    return swings;
}

Vec2 Along(const std::vector<Vec2>& swings, float share) {
    const float place = Clamp01(share) * static_cast<float>(swings.size() - 1);
    // At share 1 `place` is the last index, so the piece is held one back to keep `index + 1`
    // inside.
    const std::size_t index = std::min(static_cast<std::size_t>(place), swings.size() - 2);
    return Mix(swings[index], swings[index + 1], place - static_cast<float>(index));
}

}  // namespace

Tween Shake(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, float seconds,
            ShakeSettings settings) {
    // Each offset is added to the `rest` read at the start, not to the current value, so swings do
    // not pile up.
    const auto prepare = [=](bool) -> ChangeTimeline::Apply {
        return [set, rest = get(), swings = DrawSwings(seconds, settings)](float share) {
            set(rest + Along(swings, share));
        };
    };
    return App().Use<Tweens>().Play(std::make_shared<ChangeTimeline>(owner, seconds, prepare)).Ease(Ease::Linear);
}

Tween ShakePosition(TweenTarget target, float seconds, ShakeSettings settings) {
    const auto get = [object = target.object] { return object->LocalPosition(); };
    const auto set = [object = target.object](Vec2 value) { object->SetLocalPosition(value); };
    return Shake(*target.object, get, set, seconds, settings);
}
