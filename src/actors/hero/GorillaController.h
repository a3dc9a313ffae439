#pragma once

#include "actors/hero/PlayerController.h"

/// The hero whose skill makes it a giant.
class GorillaController : public PlayerController {
public:
    static void Describe(Type<GorillaController>& type) { type.Base<PlayerController>(); }

    void SkillStart() override;
    void SkillStop() override;
};
