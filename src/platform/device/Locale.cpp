/*
 * Sorts a locale name into the languages that the game tells apart, and finds the user's locale in
 * the environment.
 */
#include "platform/device/Locale.h"

#include <cstdlib>

DeviceLanguage LanguageOfLocale(std::string_view locale) {
    if (locale.substr(0, locale.find_first_of("_-.@")) != "zh") return DeviceLanguage::Other;
    const auto mentions = [locale](const char* part) { return locale.find(part) != std::string_view::npos; };
    // Script goes before region: "zh-Hans-HK" is simplified although it mentions HK.
    if (mentions("Hans")) return DeviceLanguage::ChineseSimplified;
    const bool isTraditional = mentions("Hant") || mentions("TW") || mentions("HK") || mentions("MO");
    return isTraditional ? DeviceLanguage::ChineseTraditional : DeviceLanguage::ChineseSimplified;
}

DeviceLanguage SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // The first variable that is not empty decides alone: LC_ALL=C gives Other even when LANG
        // is zh_TW.
        if (locale && *locale) return LanguageOfLocale(locale);
    }
    return DeviceLanguage::Other;
}
