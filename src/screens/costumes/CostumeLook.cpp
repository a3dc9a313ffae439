/*
 * Draws the parts that a costume's tile and card share, both looked up by avatarid. The derived
 * class sets that id first, then calls Lock and ShowStars.
 */
#include "screens/costumes/CostumeLook.h"

#include "core/base/Lookup.h"
#include "core/rules/Costumes.h"
#include "core/tables/Res.h"

void CostumeLook::Describe(Type<CostumeLook>& type) {
    using L = CostumeLook;
    type.Required("bgImage", &L::bgImage).Required("itemImage", &L::itemImage).Required("stars", &L::stars);
    type.Field("lockedItemColor", &L::lockedItemColor);
    type.Required("unlockedNormalColors", &L::unlockedNormalColors);
    type.Required("lockedNormalColors", &L::lockedNormalColors);
}

const ResAvatar* CostumeLook::Row() const {
    return Res::Instance().resAvatarData->Get(avatarid);
}

void CostumeLook::Lock(bool locked) {
    const ResAvatar* row = Row();
    // An id without a row leaves both images as they were.
    if (!row) return;
    itemImage->SetColor(locked ? lockedItemColor : Color::white);
    const auto& colors = locked ? lockedNormalColors : unlockedNormalColors;
    // Tiers count from 1 and the lists from 0, so tier 2 takes entry 1.
    if (const Color* color = Entry(colors, row->upgradeid - 1, "the tier colours of " + Object().name))
        bgImage->SetColor(*color);
}

void CostumeLook::ShowStars() {
    const int level = MyDebug::GetCostumeLevel(avatarid);
    // At level 2 the first two stars light up; a level beyond the row lights them all.
    for (int i = 0; i < std::ssize(stars); ++i)
        stars[i]->SetSprite(Res::Instance().GetSprite(i < level ? "star_active" : "star_inactive"));
}
