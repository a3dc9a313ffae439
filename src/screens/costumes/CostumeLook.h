#pragma once

#include "engine/widgets/Image.h"

struct ResAvatar;

/// What a costume's tile and its card have in common: a picture on the colour of its tier, and a row of stars.
class CostumeLook : public Behaviour {
public:
    static void Describe(Type<CostumeLook>& type);

    /// Greys the picture and its ground, or brings them back.
    void Lock(bool locked);

    int avatarid = 0;   ///< 0 for none.
    bool isOn = false;  ///< Worn.

protected:
    /// Null when `avatarid` has none.
    const ResAvatar* Row() const;
    void ShowStars();

    Ref<Image> bgImage, itemImage;

private:
    Color lockedItemColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<Color> unlockedNormalColors, lockedNormalColors;  ///< By tier.
    std::vector<Ref<Image>> stars;
};
