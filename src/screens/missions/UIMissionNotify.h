#pragma once

#include "ui/panels/UIBase.h"

class UIMissionPanel;

/// The notification of one mission, or of all being done.
class UIMissionNotify : public Panel<UIMissionNotify> {
public:
    static void Describe(Type<UIMissionNotify>& type);

    /// The mission that the current notification is about; 0 for all of them.
    static int NotifiedMission();
    /// Ticks the row off, and hides a moment later.
    void MissionComplete();
    Ref<UIMissionPanel> MissionPanel() const { return missionPanel; }

private:
    void UpdateView(Sequence sequence) override;

    Ref<SceneObject> missionRoot;
    Ref<UIMissionPanel> missionPanel;
};
