/*
 * Takes a toast from the pool, places it, gives it its text and starts its style. The shorter
 * overload passes the viewport's middle, 0.5 by 0.5, to the full one.
 */
#include "ui/toasts/Toasts.h"

#include "engine/render/Camera.h"
#include "sound/SoundManager.h"
#include "ui/panels/RunAnswers.h"
#include "ui/panels/UIManager.h"
#include "ui/toasts/FloatUI.h"

UIMsgText& MyDebug::ShowMsg(std::string msg, Vec2 viewport, std::string_view templateName, SceneObject* parent) {
    SceneObject& object = SpawnFloatUI(templateName, parent ? *parent : UIManager::Instance().rootTransform->Object());
    object.SetPosition(RunAnswers::Get().interfaceCamera().ViewportToWorld(viewport));
    // A pooled toast may still have the scale its last style left. This must precede `Show`, whose
    // styles set their own starting scale.
    object.SetLocalScale(1);

    UIMsgText& toast = object.Need<UIMsgText>();
    // Set before `Show`, which may size the plate to the text.
    toast.msgText->SetText(std::move(msg));
    toast.Show();
    return toast;
}

UIMsgText& MyDebug::ShowMsg(std::string msg, std::string_view templateName, SceneObject* parent) {
    return ShowMsg(std::move(msg), {0.5f, 0.5f}, templateName, parent);
}

void MyDebug::ShowEmoji() {
    SoundManager::Instance().Play("cheer");
}
