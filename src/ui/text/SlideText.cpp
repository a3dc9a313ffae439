/*
 * Lays a sentence out over a pooled banner's labels and plays its passage across the screen.
 * `Show` spawns the banner, which fills and centres it, then shifts it off screen and builds one
 * sequence of entry, twinkle and exit. The words move inside the container while the container
 * itself drifts slowly, so the two motions add up. When the sequence completes, the banner goes
 * back to its pool.
 */
#include "ui/text/SlideText.h"

#include "engine/widgets/WidgetTweens.h"
#include "ui/motion/Pop.h"
#include "ui/panels/UIManager.h"
#include "ui/toasts/FloatUI.h"

AUTHORABLE(SlideText);

namespace {

constexpr float wordLag = 0.08f;
constexpr float departure = 1.3f;
constexpr float drift = 60;  ///< Half of it comes before the middle of the screen.

/// Split at single spaces into `most` words or fewer, the last of which holds all that is left.
std::vector<std::string_view> Words(std::string_view text, std::size_t most) {
    std::vector<std::string_view> words;
    for (std::size_t space; words.size() + 1 < most && (space = text.find(' ')) != text.npos;) {
        words.push_back(text.substr(0, space));
        text.remove_prefix(space + 1);
    }
    words.push_back(text);
    return words;
}

}  // namespace

void SlideText::Describe(Type<SlideText>& type) {
    type.Required("rectTransform", &SlideText::rectTransform).Required("words", &SlideText::words);
}

SlideText& SlideText::Spawn(std::string_view text, float interval, SceneObject& parent) {
    SlideText& banner = SpawnFloatUI("SlideText", parent).Need<SlideText>();
    banner.UpdateView(text, interval);
    return banner;
}

void SlideText::UpdateView(std::string_view text, float interval) {
    const std::vector<std::string_view> sentence = Words(text, words.size());
    wordNum = static_cast<int>(sentence.size());
    length = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Labels without a word are switched off, and switched on again when a later, longer
        // sentence needs them.
        words[i]->Object().SetActive(i < sentence.size());
        if (i >= sentence.size()) continue;
        if (i > 0) length += interval;
        words[i]->SetText(std::string(sentence[i]));
        words[i]->Rectangle().SetAnchoredPosition({length, 0});
        // The width can only be measured after the text is set. Words 100 and 60 wide with a gap
        // of 20 start at 0 and 120, and the container then moves to -90.
        length += words[i]->PreferredWidth();
    }
    rectTransform->SetAnchoredPosition({-length / 2, 0});
}

void SlideText::Show(std::string_view text, SceneObject& parent, bool showMask, float interval, float dir) {
    Image& mask = *UIManager::Instance().mask;
    SlideText& banner = Spawn(text, interval, parent);
    RectTransform& rectangle = *banner.rectTransform;
    // The screen's width plus the sentence's own, so that the whole banner clears the edge. With
    // 1000, 200 and a `dir` of -1 this is -1200, and the container starts 1230 to the right of its
    // centred place.
    const float crossing = (UIManager::Instance().rootTransform->Width() + banner.length) * dir;
    rectangle.SetAnchoredPosition(rectangle.AnchoredPosition() - Vec2(crossing + drift / 2 * dir, 0));

    const Sequence sequence = banner.NewSequence();
    banner.Move(sequence, crossing, 0);
    if (showMask) {
        mask.Object().SetActive(true);
        sequence.Insert(0, Fade(mask, 0.4f, 0.3f));
    }
    // The duration so far is the end of the entry, so all words twinkle together once the last has
    // landed: for three words, 0.16 + 0.45 = 0.61 seconds in.
    banner.Twinkle(sequence, sequence.Duration());
    banner.Move(sequence, crossing, departure);
    sequence.Insert(departure, Fade(mask, 0.005f, 0.3f).OnComplete([&mask] { mask.Object().SetActive(false); }));
    // This has to come after the other insertions, since the drift lasts as long as the sequence
    // built up to here.
    sequence.Insert(0, MoveAnchoredX(rectangle, drift * dir, sequence.Duration()).Relative().Ease(Ease::Linear));
    sequence.OnComplete([&banner] { banner.Despawn(); });
}

void SlideText::Move(Sequence sequence, float distance, float atPos) {
    for (int i = 0; i < wordNum; ++i) {
        // Each word sets off 0.08 seconds after the one before it, is stretched wide and flat as
        // it starts, and springs back to its own shape as it arrives.
        const float start = atPos + wordLag * static_cast<float>(i);
        sequence.Insert(start, MoveAnchoredX(words[i], distance, 0.4f).Relative().Ease(Ease::OutCubic))
            .Join(Scale(words[i], {1.25f, 0.8f}, 0.1f))
            .Insert(start + 0.3f, Scale(words[i], 1, 0.15f).Ease(NamedCurve("outback")));
    }
}

void SlideText::Twinkle(Sequence sequence, float atPos) {
    for (int i = 0; i < wordNum; ++i)
        sequence.Insert(atPos, Tint(*words[i], Color::white, 0.033f).Ease(NamedCurve("pulse")).Yoyo(6));
}

void SlideText::Despawn() {
    ::Despawn(Object());
}
