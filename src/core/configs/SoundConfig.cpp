/*
 * Binds sounds and their list to content. A volume or pitch of 0 is stored as it is; `Volume()`
 * and `Pitch()` turn it into 1.
 */
#include "core/configs/SoundConfig.h"

void SoundData::Describe(Type<SoundData>& type) {
    type.Field("name", &SoundData::name)
        .Field("clip", &SoundData::clip)
        .Field("loop", &SoundData::loop)
        .Field("volume", &SoundData::volume)
        .Field("pitch", &SoundData::pitch)
        .Field("delay", &SoundData::delay)
        .Field("fadein", &SoundData::fadein)
        .Field("fadeout", &SoundData::fadeout);
}

void SoundConfig::Describe(Type<SoundConfig>& type) {
    type.Field("sounds", &SoundConfig::sounds);
}
