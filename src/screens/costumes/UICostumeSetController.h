#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

struct ResAvatar;

/// The row of a costume set on the hero screen. It grows to show the set's bonus.
class UICostumeSetController : public Behaviour {
public:
    static void Describe(Type<UICostumeSetController>& type);

    /// `id` is the set's first piece.
    void UpdateView(int id);
    void UpdateSetBonus(bool isShow);
    /// Adds to the bonus that is showing.
    void AddBonusLine(std::string_view line);
    float DefaultHeight() const { return defaultSize.y; }

    Ref<RectTransform> rectTransform;
    Ref<SceneObject> costumeRoot;  ///< Holds its three pieces.
    Ref<RectTransform> setBonusRoot;
    int avatarid = 0;

private:
    void OnCreate() override;
    void ShowBonus(const ResAvatar& head);

    Ref<Label> setNameText, setBonusDesc;
    Ref<Image> setBonusLock;
    float defaultFontSize = 0;
    Vec2 defaultSize{0, 0};
    float SetBonusExtraHeight = 26;
};

/// What completing the set of a piece gives, in words.
std::string SetBonusDescription(const ResAvatar& piece);
