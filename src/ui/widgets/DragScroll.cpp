/*
 * Forwards drags to bindable event lists, without the pointer's data.
 */
#include "ui/widgets/DragScroll.h"

AUTHORABLE(DragScroll);

void DragScroll::Describe(Type<DragScroll>& type) {
    type.Field("ScrollDragged", &DragScroll::ScrollDragged).Field("ScrollUndragged", &DragScroll::ScrollUndragged);
}
