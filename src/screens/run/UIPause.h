#pragma once

#include "ui/panels/UIBase.h"

class TouchButton;
class UIMissionPanel;

/// Showing it pauses the run. Hiding it resumes, after a count of three.
class UIPause : public Panel<UIPause> {
public:
    static void Describe(Type<UIPause>& type);

    // Both abandon the run without saving it.
    void OnRetry();
    void OnLeave();

    Ref<TouchButton> ResumeButton() const { return resumeBtn; }

private:
    void UpdateView(Sequence sequence) override;
    void OnHide(Sequence sequence) override;

    void RemoveMissionPanel();

    Ref<RectTransform> missionRoot;
    Ref<TouchButton> leaveBtn;
    Ref<TouchButton> resumeBtn;
    Ref<UIMissionPanel> missionPanel;
};
