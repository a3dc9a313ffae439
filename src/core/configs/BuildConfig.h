#pragma once

#include <string>

#include "platform/settings/GamePlatform.h"

template <class T>
class Type;

/// content/configs/build.yaml, with the changes that the settings make.
struct BuildConfig {
    static void Describe(Type<BuildConfig>& type);

    std::string channelid;
    bool isReportException = false;
    bool isPay = true;  ///< Whether the shop sells.
    GamePlatform platform = GamePlatform::Unset;
    bool playMissionSound = true;
};
