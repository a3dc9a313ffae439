/*
 * Watches the save store from an object that outlives scene loads, and turns its faults into
 * messages. Each scene load closes the gate `canTell`; in the home and normal scenes it opens
 * again after a delay. While it is open, each frame shows at most one notice, so several troubles
 * are told in successive frames. A store that failed to open is dealt with at once in the first
 * scene, without waiting for the gate.
 */
#include "ui/toasts/SaveNotices.h"

#include "core/rules/Constants.h"
#include "core/save/SaveData.h"
#include "core/text/Text.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "ui/panels/UILoading.h"
#include "ui/toasts/Toasts.h"

namespace {

/// Long enough for the scene's cover to lift.
constexpr float delay = 1;

std::string Reason(SaveFault fault) {
    switch (fault) {
    case SaveFault::Full: return MyDebug::Text("save_reason_full");
    case SaveFault::Denied: return MyDebug::Text("save_reason_denied");
    // Both kinds take the general disk wording below.
    case SaveFault::Damaged:
    case SaveFault::Disk: break;
    }
    return MyDebug::Text("save_reason_disk");
}

}  // namespace

SaveStore& SaveNotices::Store() {
    return Platform::Current().Store(SaveData::path);
}

void SaveNotices::OnCreate() {
    Object().SurviveLoads();
    TheScenes().OnLoaded(*this, [this](int scene) {
        // Drops a timer left from the previous scene, which could otherwise open the gate too
        // early in this one.
        CancelInvoke();
        canTell = false;
        if (scene == MyDebug::FirstSceneIndex && Store().OpenFault()) HoldAtStart();
        // Unscaled, so the wait does not depend on the speed of game time.
        if (scene == MyDebug::HomeSceneIndex || scene == MyDebug::NormalSceneIndex)
            After(delay, [this] { canTell = true; }).Unscaled();
    });
}

void SaveNotices::HoldAtStart() {
    // Going on would greet the player as a newcomer, and whatever was played or bought would be lost.
    UILoading* loading = TheWorld().FindFirst<UILoading>();
    if (loading) loading->paused = true;
    // On the cover, which would hide it otherwise.
    SceneObject* cover = loading ? &loading->Object() : nullptr;
    // Relies on the caller having checked that there is an open fault, as it is dereferenced here.
    const std::string text = MyDebug::Text("msg_savecannotopen", Reason(*Store().OpenFault()));
    MyDebug::ShowMsg(text, "MsgTextPurchasing", cover).Hold();
}

void SaveNotices::OnFrame() {
    if (!canTell) return;
    const SaveStore& store = Store();
    if (!store.MovedAsideTo().empty() && !hasToldMovedAside) {
        hasToldMovedAside = true;
        MyDebug::ShowMsg(MyDebug::Text("msg_savedamaged"));
    } else if (store.SetAsideTags().size() > setAsideTold) {
        // Remembers the number of tags rather than a flag. Going from 0 to 2 gives one toast, and
        // a third tag later gives another.
        setAsideTold = store.SetAsideTags().size();
        MyDebug::ShowMsg(MyDebug::Text("msg_savepartdamaged"));
    } else if (store.WriteFault() && !hasToldWriteFault) {
        hasToldWriteFault = true;
        MyDebug::ShowMsg(MyDebug::Text("msg_savecannotwrite", Reason(*store.WriteFault())));
    } else if (store.IsWriting()) {
        hasToldWriteFault = false;  // Told again should it fail again.
    }
}
