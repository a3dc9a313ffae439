#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

/// The experience bar of the level's result. It only plays back the experience, but it does pay the rewards for a
/// third star and for endless stars.
class UILevelController : public Behaviour {
public:
    static void Describe(Type<UILevelController>& type);

    /// Spawns a bar that shows the saved level and experience.
    static UILevelController& Show(SceneObject& parent);

    void UpdateView();
    void UpdateLevel();
    /// Pays what is due now, and appends the count of `add` points. That ends in reward cards, or hides the screen.
    void AddXp(Sequence sequence, int add);
    void OnLevelUp(Sequence sequence);
    void OnRewardOver();

private:
    bool IsPastLastLevel() const;
    void CountUp(Sequence sequence, int add);
    void ShowXp(int value);
    float ShareOf(int value) const;
    void RaiseLevel();
    void PopLevel(Sequence sequence);

    Ref<RectTransform> rectTransform;
    Ref<Label> levelText, xpText;
    Ref<Image> fillImage;
    std::vector<Ref<Image>> masks;
    std::string xpFormat = "{0}<size=8> </size>/<size=8> </size>{1}";
    int level = 0;
    int xp = 0;
    int xpTotal = 0;
};
