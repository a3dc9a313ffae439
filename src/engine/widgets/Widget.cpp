/*
 * Finds the rectangle on first use, adding one if needed, and keeps its pointer.
 */
#include "engine/widgets/Widget.h"

RectTransform& Widget::Rectangle() const {
    if (!rectangle) rectangle = Object().Get<RectTransform>();
    if (!rectangle) rectangle = &Object().Add<RectTransform>();
    return *rectangle;
}
