#pragma once

#include "engine/widgets/Label.h"
#include "ui/panels/UIBase.h"

class AvatarController;
class BackgroundController;
class Image;
class ScrollPointer;
class TouchButton;
class UIEntryItem;
class UIPagePointsController;

/// The level select: a map that scrolls through the chapters, and the way into the endless level.
class UIEntry : public Panel<UIEntry> {
public:
    static void Describe(Type<UIEntry>& type);

    /// Pays for a run and leaves for it. Once the scene is leaving, it does nothing.
    static void EnterLevel(int levelIndex);

    // To the neighbouring chapters.
    void OnLeft();
    void OnRight();
    void OnEndless();
    void OnTapRank();

    const std::vector<Ref<UIEntryItem>>& EntryItems() const { return entryItems; }

private:
    /// The scroll positions at which chapters 1, 2 and 3 begin.
    static constexpr std::array boundaries{0.22f, 0.51f, 0.80f};

    void OnShow() override;
    void OnHide(Sequence sequence) override;
    void OnFrame() override;

    void BuildEntries();
    void PlaceHero();
    void ShowChapter(int chapter);
    void JumpToChapter(int chapter);
    void ScrollTo(float position);
    void ShowEndlessEntry();

    Ref<Label> chapterTitle, starNum, totalStarNum;
    Ref<Label> totalStarNum2;  ///< The endless stars.
    Ref<ScrollPointer> scroll;
    std::vector<Ref<BackgroundController>> backgrounds;
    Ref<UIPagePointsController> pagepoints;
    Ref<TouchButton> rankBtn;

    Ref<TouchButton> endlessBtn;
    Ref<Label> endlessText;
    TextStyle endlessTextEnabledMat, endlessTextDisabledMat;
    Ref<Image> unlockRoot;
    Ref<Label> unlockCond;
    Ref<SceneObject> endlessStarRoot;
    std::vector<Ref<Image>> endlessStars;
    Tween refusal;

    Ref<BackgroundController> currBackground;
    std::vector<Ref<UIEntryItem>> entryItems;
    int currChapter = 0;
    int entryNum = 0;
    Ref<AvatarController> avatarAnim;
};
