/*
 * Checks how a locale's name is turned into a language and how analytics events are written to
 * files. The analytics test runs on a virtual clock, so the time in the expected line is fixed.
 */
#include <gmock/gmock.h>

#include "platform/analytics/Analytics.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Locale.h"
#include "platform/save/SaveStore.h"
#include "platform/time/Clock.h"
#include "platform/time/ClockSource.h"
#include "support/TemporaryFolder.h"

namespace {

TEST(Locale, TellsTheTwoKindsOfChineseFromTheRest) {
    // The script counts for more than the region: zh-Hans-HK is simplified, while zh_HK without a
    // script is traditional.
    for (const char* locale : {"zh", "zh_CN.UTF-8", "zh-Hans-HK", "zh_SG"})
        EXPECT_EQ(LanguageOfLocale(locale), DeviceLanguage::ChineseSimplified) << locale;
    for (const char* locale : {"zh_TW.UTF-8", "zh_HK", "zh-Hant"})
        EXPECT_EQ(LanguageOfLocale(locale), DeviceLanguage::ChineseTraditional) << locale;
    // A region alone does not make a locale Chinese, and neither does a longer code that merely
    // begins with zh.
    for (const char* locale : {"", "C", "en_HK", "zha"})
        EXPECT_EQ(LanguageOfLocale(locale), DeviceLanguage::Other) << locale;
}

TEST(Analytics, WritesEscapedJsonLinesOfBoundedSize) {
    const TemporaryFolder files;
    const DataFolder folder(files.Path());
    SaveStore store(folder.File("save"));
    const VirtualClockSource device;
    const Clock clock(device, store);
    Analytics analytics(folder, clock);

    analytics.Event("Watch", {{"level", 3}, {"msg", "a \"b\"\n"}});
    EXPECT_EQ(files.Read("analytics.jsonl"),
              R"({"time":1780315200,"kind":"event","name":"Watch","parameters":{"level":3,"msg":"a \"b\"\n"}})"
              "\n");

    // Each event is a little over a tenth of the limit, so 40 of them come to more than four times
    // what one file may hold. The files must roll over several times, and neither may outgrow the
    // limit.
    for (int i = 0; i < 40; ++i) analytics.Event("Long", {{"msg", std::string(Analytics::maxFileBytes / 10, 'x')}});
    EXPECT_LE(files.Read("analytics.jsonl").size(), Analytics::maxFileBytes);
    EXPECT_LE(files.Read("analytics.old.jsonl").size(), Analytics::maxFileBytes);
    // A second instance on the same folder must find the same id, so it has to outlive the object.
    EXPECT_EQ(analytics.DeviceId(), Analytics(folder, clock).DeviceId());
}

}  // namespace
