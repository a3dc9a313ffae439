/*
 * Covers scene changes with a black screen and finds rooms by name. Loading waits for the fade to
 * finish, and IsLoading turns true only at full black, not during the fade.
 */
#include "run/flow/SceneChange.h"

#include "core/tables/Res.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/panels/UIManager.h"

void MyDebug::LoadScene(int index) {
    constexpr float fadeTime = 0.1f;
    UIManager& ui = UIManager::Instance();
    ui.mask->Object().SetActive(true);
    // Unscaled, so the fade also finishes while the time scale is 0; otherwise the load would
    // never come.
    Fade(*ui.blackScreen, 1, fadeTime).Ease(Ease::InCirc).Unscaled().OnComplete([index] { TheScenes().Load(index); });
}

bool MyDebug::IsLoading() {
    const auto& black = UIManager::Instance().blackScreen;
    return black && black->Object().IsActive() && black->Alpha() == 1;
}

SceneObject* MyDebug::GetRoom(int characterid) {
    if (const ResCharacter* hero = Res::Instance().resCharacterData->Get(characterid))
        return GetRoom("Room_" + hero->configname);
    Log::Error("invalid characterid {}", characterid);
    return nullptr;
}

SceneObject* MyDebug::GetRoom(std::string_view roomName) {
    for (const Ref<SceneObject>& room : UIManager::Instance().rooms)
        if (room->name == roomName) return room.Get();
    return nullptr;
}
