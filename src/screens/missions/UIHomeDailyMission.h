#pragma once

#include "engine/scene/Behaviour.h"

class UIMissionPanel;

/// The home screen's daily missions. It also keeps their tab's day and tick up to date.
class UIHomeDailyMission : public Behaviour {
public:
    static void Describe(Type<UIHomeDailyMission>& type);

    void UpdateView();

private:
    void OnStart() override;

    Ref<SceneObject> rootTransform;
    Ref<SceneObject> newMark;  ///< Shown while there are coins to claim.
    Ref<UIMissionPanel> missionPanel;
};
