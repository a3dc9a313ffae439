#pragma once

#include "engine/widgets/Image.h"
#include "ui/panels/UIBase.h"

/// The bar with the player's level, coins and stamina.
class UIPlayer : public Panel<UIPlayer> {
public:
    static void Describe(Type<UIPlayer>& type);

    // A reward has flown in. These change no saved value.
    void AddCoin(int add);
    void AddXp(int add);
    void AddStamina();

    /// While false, the stamina display waits for a reward that is on its way.
    bool IsUpdateStamina() const { return isUpdateStamina; }
    void SetUpdateStamina(bool value) { isUpdateStamina = value; }
    /// The count that the coin display is heading for.
    int ShownCoins() const { return shownCoins; }

    Ref<SceneObject> staminaRoot;
    Ref<Image> coinImage, levelImage, staminaImage;

private:
    bool isUpdateStamina = true;
    int shownCoins = 0;
};
