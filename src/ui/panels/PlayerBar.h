#pragma once

#include "engine/widgets/Image.h"

/// The bar with the player's level, coins and stamina, as the rewards that fly into it know it. The screens draw it.
class PlayerBar {
public:
    // A reward has flown in. These change no saved value.
    virtual void AddCoin(int add) = 0;
    virtual void AddXp(int add) = 0;
    virtual void AddStamina() = 0;
    /// While false, the stamina display waits for a reward that is on its way.
    virtual void SetUpdateStamina(bool value) = 0;

    Ref<Image> coinImage, levelImage, staminaImage;  ///< Where the rewards fly to.

protected:
    ~PlayerBar() = default;
};
