/*
 * Lists the authorable fields; a graphic whose color is never set keeps the one from DefaultColor.
 */
#include "engine/widgets/Graphic.h"

void Graphic::Describe(Type<Graphic>& type) {
    type.Base<Component>()
        .Property("color", &Graphic::SetColor)
        .Field("takesTouches", &Graphic::takesTouches)
        .Field("touchMargin", &Graphic::touchMargin)
        .Field("holdsBeneath", &Graphic::holdsBeneath)
        .Field("holdsUnder", &Graphic::holdsUnder);
}
