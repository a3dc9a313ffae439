/*
 * Moves the rectangle's anchored position back to zero on each enable; content must supply the
 * rectangle.
 */
#include "core/base/ProtocolRefresh.h"

#include "engine/widgets/RectTransform.h"

AUTHORABLE(ProtocolRefresh);

void ProtocolRefresh::Describe(Type<ProtocolRefresh>& type) {
    type.Required("rectTransform", &ProtocolRefresh::rectTransform);
}

void ProtocolRefresh::OnEnable() {
    rectTransform->SetAnchoredPosition({0, 0});
}
