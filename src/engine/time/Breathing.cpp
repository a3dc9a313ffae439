#include "engine/time/Breathing.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"

AUTHORABLE(Breathing);

namespace {

/// The application's, so that it ends with it.
struct Rest : Service {
    int rate = 0;
};

bool HasInput() {
    const Input& input = TheInput();
    return !input.PointerEvents().empty() || !input.KeyEvents().empty() || !input.TypedText().empty() ||
           !input.Touches().empty();
}

/// A tween that ends is a change on its way, such as a panel that slides in.
bool ChangeIsPlaying() {
    return std::ranges::any_of(App().Use<Tweens>().Playing(), [](const std::shared_ptr<Timeline>& tween) {
        return !tween->IsOver() && !tween->paused && tween->LoopedDuration() < Timeline::forever;
    });
}

}  // namespace

void Breathing::Describe(Type<Breathing>& type) {
    type.Field("rate", &Breathing::rate);
}

void Breathing::OnLateFrame() {
    const bool changes = HasInput() || ChangeIsPlaying() || TheScenes().IsLoading();
    still = changes ? 0 : still + Time::UnscaledDelta();
    App().Use<Rest>().rate = still >= settle ? rate : 0;
}

void Breathing::OnDisable() {
    still = 0;
    App().Use<Rest>().rate = 0;
}

int Breathing::RestingFrameRate() {
    const Rest* rest = App().Find<Rest>();
    return rest ? rest->rate : 0;
}
