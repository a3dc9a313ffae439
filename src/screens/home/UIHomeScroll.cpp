/*
 * Gives the strip's images the icon of the hero at UIHome's CurrSelect, which it looks up afresh
 * on each UpdateView instead of keeping a selection of its own.
 */
#include "screens/home/UIHomeScroll.h"

#include "core/tables/Res.h"
#include "engine/widgets/Image.h"
#include "screens/home/UIHome.h"

AUTHORABLE(UIHomeScroll);

void UIHomeScroll::Describe(Type<UIHomeScroll>& type) {
    type.Base<UIBase>().Required("scrollImages", &UIHomeScroll::scrollImages);
}

void UIHomeScroll::UpdateView(Sequence /*sequence*/) {
    const ResCharacter* hero = Res::Instance().resCharacterData->GetByIndex(UIHome::Instance()->CurrSelect());
    // An index without a row leaves the previous icons in place.
    if (!hero) return;
    const Sprite icon = Res::Instance().GetSprite(hero->configname + "_icon");
    for (const Ref<Image>& image : scrollImages) image->SetSprite(icon);
}
