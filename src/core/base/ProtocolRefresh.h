#pragma once

#include "engine/scene/Behaviour.h"

class RectTransform;

/// Puts a rectangle back on its anchor whenever it is shown, so that a long text starts at its top.
class ProtocolRefresh : public Behaviour {
public:
    static void Describe(Type<ProtocolRefresh>& type);

private:
    void OnEnable() override;

    Ref<RectTransform> rectTransform;
};
