#include "ui/toasts/DamagedSaveNotice.h"

#include "core/rules/Constants.h"
#include "core/text/Text.h"
#include "engine/scene/Scenes.h"
#include "ui/toasts/Toasts.h"

namespace {

/// Long enough for the scene's cover to lift.
constexpr float delay = 1;

}  // namespace

void DamagedSaveNotice::OnCreate() {
    Object().SurviveLoads();
    TheScenes().OnLoaded(*this, [this](int scene) {
        CancelInvoke();
        if (scene == MyDebug::HomeSceneIndex || scene == MyDebug::NormalSceneIndex)
            After(delay, &DamagedSaveNotice::Show).Unscaled();
    });
}

void DamagedSaveNotice::Show() {
    MyDebug::ShowMsg(MyDebug::Text("msg_savedamaged"));
    Object().Destroy();
}
