#pragma once

#include "core/base/Singleton.h"

/// The root of the end screens. Activating it opens the level's result where stars were at stake, else the score.
class UIEnd : public Singleton<UIEnd> {
public:
    static void Describe(Type<UIEnd>&) {}

private:
    void OnEnable() override;
};
