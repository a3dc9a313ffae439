#pragma once

#include <string_view>

/// The device's language, as far as the game tells languages apart.
enum class DeviceLanguage { Other, ChineseSimplified, ChineseTraditional };

/// The language of a locale name or language tag, such as "zh_TW.UTF-8", "zh-Hans" or "en".
DeviceLanguage LanguageOfLocale(std::string_view locale);

/// The language of the user's locale.
DeviceLanguage SystemLanguage();
