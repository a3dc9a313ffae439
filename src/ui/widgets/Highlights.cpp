/*
 * Plays one shared sequence over a set of masks, with an optional sound. The UI manager owns the
 * sequence, and the masks' objects are held by reference, so they must outlast it.
 */
#include "ui/widgets/Highlights.h"

#include "engine/widgets/WidgetTweens.h"
#include "sound/SoundManager.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr float fullBrightness = 0.1f;  ///< Seconds before the fade and the sound.

}  // namespace

void MyDebug::HighlightMasks(std::span<const Ref<Image>> masks, float delay, float time, float scale,
                             std::string_view soundname, bool ignoreTimeScale) {
    const Sequence sequence = UIManager::Instance().NewSequence().Unscaled(ignoreTimeScale);
    for (const Ref<Image>& mask : masks) {
        SceneObject& object = mask->Object();
        object.SetLocalScale(1);
        mask->SetColor(Color::white);
        const Tween swell = Scale(object, scale, time).Ease(Ease::InOutQuart);
        // Starts 0.1 seconds late and is shorter by as much, so it ends with the swell; `time`
        // must therefore exceed 0.1. With a delay of 0.2 and a time of 0.5, both end at 0.7.
        const Tween fade = Fade(*mask, 0, time - fullBrightness).Ease(Ease::InOutQuart);
        sequence.Insert(delay, swell.OnStart([&object] { object.SetActive(true); }))
            .Insert(delay + fullBrightness, fade.OnComplete([&object] { object.SetActive(false); }));
    }
    if (soundname.empty()) return;
    sequence.InsertCallback(delay + fullBrightness,
                            [sound = std::string(soundname)] { SoundManager::Instance().Play(sound); });
}
