/*
 * One cue passes masks to the shared highlighter; the other sounds a buzz and returns its tint, so
 * that the caller can complete it or add a callback.
 */
#include "screens/home/Cues.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTweens.h"
#include "sound/SoundManager.h"
#include "ui/widgets/Highlights.h"

void PulseMasks(std::span<const Ref<Image>> masks) {
    MyDebug::HighlightMasks(masks, 0, 0.3f, 1, "", false);
}

Tween PointOutCondition(Label& condition) {
    SoundManager::Instance().Play("buzz");
    return Tint(condition, Color{1, 0, 0, 1}, 0.1f).Yoyo(6);
}
