#pragma once

#include "ui/widgets/TouchButton.h"

struct LevelConfig;

/// A level's island on the map.
class UIEntryItem : public Behaviour {
public:
    static void Describe(Type<UIEntryItem>& type);

    void UpdateView(int levelNumber);
    /// Enters the level, or shows why that cannot be.
    void OnTap();

    int Level() const { return level; }

    Ref<SceneObject> avatarRoot;  ///< Where the hero stands.

private:
    void Stagger();
    void ShowProgress();
    void ShowThreshold(const LevelConfig& config);

    Ref<RectTransform> rootTransform;
    Ref<SceneObject> trail;  ///< Leads here from the island before.
    Ref<Label> text;
    std::vector<Ref<Image>> stars;
    Ref<Image> markImage, entryImage;
    Ref<TouchButton> button;
    Ref<Image> unlockRoot;
    Ref<Label> unlockCond;
    std::vector<Color> unlockBGColors;  ///< By chapter.
    int level = 0;
};
