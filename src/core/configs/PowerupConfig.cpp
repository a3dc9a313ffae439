/*
 * Binds the tuning of power-up mode to content keys, none marked as required. `name` is not among
 * them: `Configs::Find` fills it from the entry's key, also for an entry that uses `like`.
 */
#include "core/configs/PowerupConfig.h"

void PowerupConfig::Describe(Type<PowerupConfig>& type) {
    type.Field("speed", &PowerupConfig::speed)
        .Field("jetpackSpeedModifier", &PowerupConfig::jetpackSpeedModifier)
        .Field("gravityModifier", &PowerupConfig::gravityModifier)
        .Field("powerupDuration", &PowerupConfig::powerupDuration)
        .Field("powerupFadeDuration", &PowerupConfig::powerupFadeDuration)
        .Field("powerupPreStopDuration", &PowerupConfig::powerupPreStopDuration)
        .Field("powerupBgmPitch", &PowerupConfig::powerupBgmPitch)
        .Field("powerupDashGravityScale", &PowerupConfig::powerupDashGravityScale);
}
