#pragma once

#include <array>

#include "core/rules/Constants.h"
#include "ui/panels/UIBase.h"

class UILevelController;
class UIMissionPanel;

/// Turns the missions completed in a run into stars, experience and level rewards. All is saved as it opens; its
/// mission panel and experience bar then play it back, and hide it. `UIEndRetry` follows.
class UIEndLevelUpEx : public Panel<UIEndLevelUpEx> {
public:
    using DoneFlags = std::array<bool, MyDebug::maxStar>;

    static void Describe(Type<UIEndLevelUpEx>& type);

    Ref<UIMissionPanel> MissionPanel() const { return missionPanel; }
    Ref<UILevelController> LevelPanel() const { return levelPanel; }
    bool IsLevelUp() const { return isLevelUp; }

    // The level's record before this run.
    int OldStarNum() const { return oldStarNum; }
    const DoneFlags& OldIsDone() const { return oldIsDone; }

private:
    void OnShow() override;
    void OnHide(Sequence sequence) override;

    void CountStars();
    void PlayBack();
    void GrantExperience();

    Ref<RectTransform> levelRoot;
    Ref<UIMissionPanel> missionPanel;
    Ref<UILevelController> levelPanel;
    bool isLevelUp = false;
    int oldStarNum = 0;
    DoneFlags oldIsDone{};
};
