/*
 * Makes the group's fields authorable; drawing reads its alpha, and hit tests read the two flags.
 */
#include "engine/widgets/CanvasGroup.h"

AUTHORABLE(CanvasGroup);
AUTHORABLE(Clipper);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Base<Component>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}
