#pragma once

#include <map>
#include <string>

#include "platform/settings/GamePlatform.h"

template <class T>
class Type;

/// What differs from one publisher's build to another. settings.example.yaml explains every field.
struct Settings {
    static void Describe(Type<Settings>& type);
    /// Reads a settings file. Throws an error that names file and line.
    static Settings Load(const std::string& path);

    std::optional<GamePlatform> store;  ///< These two override content/configs/build.yaml.
    std::optional<bool> isPay;

    std::string configHost;  ///< No request is made to an empty host.
    std::string redeemHost;
    std::string orderHost;
    std::string storePage;

    std::string analyticsChannel;
    std::string paymentType;
    int redeemInfiniteStamina = 99999;  ///< The reserved first five digits of redeem codes.
    int redeemFreeSave = 99998;

    std::map<std::string, std::string, std::less<>> ids;  ///< See StrType.
};
