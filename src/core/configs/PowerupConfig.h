/*
 * Holds the tuning values of power-up mode, with a default for each number that an entry leaves
 * out.
 */
#pragma once

#include <string>

#include "core/configs/Configs.h"

/// The hero in power-up mode; named in content/configs/powerup.yaml.
struct PowerupConfig {
    // `NamedConfig` requires this and `name`; without either, `TheConfigs` rejects the type.
    static constexpr std::string_view source = "configs/powerup";
    static void Describe(Type<PowerupConfig>& type);

    std::string name;
    float speed = 27;
    float jetpackSpeedModifier = 2;
    float gravityModifier = 1.5f;
    float powerupDuration = 15;
    float powerupFadeDuration = 3;
    float powerupPreStopDuration = 1;
    float powerupBgmPitch = 1.2f;
    float powerupDashGravityScale = 2;
};
