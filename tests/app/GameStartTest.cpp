#include "core/rules/Build.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "core/text/Translations.h"
#include "engine/base/BuildInfo.h"
#include "engine/text/Lettering.h"
#include "engine/widgets/Label.h"
#include "platform/Platform.h"
#include "platform/settings/StrType.h"
#include "support/RunTest.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using GameStartTest = RunTest;

TEST_F(GameStartTest, TheDocumentedSettingsAreTheDefaults) {
    for (const std::string& file : {std::string(), BuildInfo::SourceFolder() + "/settings.example.yaml"}) {
        options.settingsFile = file;
        Restart();
        const Settings& settings = Platform::Current().settings;
        EXPECT_TRUE(MyDebug::IsIOS() && !Res::Instance().buildConfig.isPay);
        EXPECT_EQ(settings.configHost + settings.redeemHost + settings.orderHost + StrType::AdIOSAppID.Value(), "");
    }
    EXPECT_EQ(Platform::Current().settings.ids.size(), StrType::all.size());
}

TEST_F(GameStartTest, TheStoreOptionWinsOverTheSettingsFile) {
    options.settingsFile = folder.Write("settings.yaml", "store: china\nisPay: true\nids: {MyAppID: '0123'}");
    Restart();
    EXPECT_TRUE(MyDebug::IsAndroidChina() && Res::Instance().buildConfig.isPay);
    EXPECT_EQ(StrType::MyAppID.Value(), "0123");

    options.store = GamePlatform::GooglePlay;
    Restart();
    EXPECT_FALSE(MyDebug::IsAndroidChina() || MyDebug::IsIOS());
}

TEST_F(GameStartTest, BadSettingsAreRefusedWithTheirLine) {
    for (const std::string bad : {"store: moon", "orderhost: x", "ids: {Unknown: x}", "isPay: perhaps"}) {
        options.settingsFile = folder.Write("settings.yaml", "storePage: x\n" + bad);
        EXPECT_THAT([this] { Restart(); }, ThrowsMessage<ContentError>(HasSubstr("settings.yaml:2"))) << bad;
    }
    options.settingsFile = folder.File("missing.yaml");
    EXPECT_THAT([this] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot be read")));
}

TEST_F(GameStartTest, ThePlayerIsToldThatAnUnreadableSaveBeganAfresh) {
    game.reset();
    folder.Write("file0817.txt", "not a save at all");
    Restart();
    StartRun();
    const std::string notice = MyDebug::Text("msg_savedamaged");
    RunUntil([&] { return std::ranges::count(TheWorld().FindAll<Label>(), notice, &Label::Text) > 0; }, 2);
    EXPECT_EQ(folder.Read("file0817.txt.damaged-1"), "not a save at all");
}

TEST_F(GameStartTest, ASecondCopyOnTheSameDataFolderRefusesToStart) {
    EXPECT_THROW(Game{options}, DataFolder::InUse);
    EXPECT_EQ(&App(), &game->application);
}

TEST_F(GameStartTest, GlyphFormsFollowTheLanguageFromSceneToScene) {
    options.locale = "zh-Hant";
    StartAfresh();
    LoadScene(MyDebug::FirstSceneIndex);
    EXPECT_EQ(App().Use<Lettering>().script, ChineseScript::Traditional);
    Data().lang = LanguageIndex::simplifiedChinese;
    LoadScene(MyDebug::ComicSceneIndex);
    EXPECT_EQ(App().Use<Lettering>().script, ChineseScript::Simplified);
}

}  // namespace
