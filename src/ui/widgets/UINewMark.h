#pragma once

#include "engine/widgets/Image.h"

/// The badge on a button that leads to something new. It changes only when it is told to look.
class UINewMark : public Behaviour {
public:
    static void Describe(Type<UINewMark>& type);

    /// Whether the player can buy one of the hero's attribute upgrades now.
    static bool IsAbilityAvailable(int characterid);

    /// Shows while the hero has a costume that has not been looked at.
    void UpdateView(int characterid);
    /// Shows while `IsAbilityAvailable`.
    void UpdateViewAbility(int characterid);

private:
    Ref<Image> newMarkImage;
    Color red;
};
