/*
 * Binds the build settings to content keys of the same names as the members, with none of them
 * marked as required.
 */
#include "core/configs/BuildConfig.h"

#include "engine/content/Type.h"

void BuildConfig::Describe(Type<BuildConfig>& type) {
    type.Field("channelid", &BuildConfig::channelid)
        .Field("isReportException", &BuildConfig::isReportException)
        .Field("isPay", &BuildConfig::isPay)
        .Field("platform", &BuildConfig::platform)
        .Field("playMissionSound", &BuildConfig::playMissionSound);
}
