#pragma once

#include "ui/panels/UIBase.h"

class UIMissionPanel;

/// The home scene's page with the chosen level's missions.
class UIMission : public Panel<UIMission> {
public:
    static void Describe(Type<UIMission>& type);

private:
    void OnShow() override;
    void OnHide(Sequence sequence) override;

    Ref<SceneObject> missionRoot;
    Ref<UIMissionPanel> missionPanel;
};
