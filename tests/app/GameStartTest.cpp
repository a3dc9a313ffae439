/*
 * Starts the game again and again with changed options, settings files and saves, and checks what
 * it accepts, refuses or tells the player. Options are read at the start, so a test changes them
 * before it calls Restart. A test that touches the save file itself first ends the running game,
 * which otherwise has the data folder in use.
 */
#include "core/rules/Build.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "core/text/Translations.h"
#include "engine/base/BuildInfo.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Lettering.h"
#include "engine/widgets/Label.h"
#include "platform/Platform.h"
#include "platform/save/SaveDatabase.h"
#include "platform/settings/StrType.h"
#include "support/RunTest.h"
#include "ui/panels/UILoading.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using GameStartTest = RunTest;

TEST_F(GameStartTest, TheDocumentedSettingsAreTheDefaults) {
    // Both rounds face the same expectations, so a default that changes in the code but not in the
    // example file shows up here.
    for (const std::string& file : {std::string(), BuildInfo::SourceFolder() + "/settings.example.yaml"}) {
        options.settingsFile = file;
        Restart();
        const Settings& settings = Platform::Current().settings;
        EXPECT_TRUE(MyDebug::IsIOS() && !Res::Instance().buildConfig.isPay);
        EXPECT_EQ(settings.configHost + settings.redeemHost + settings.orderHost + StrType::AdIOSAppID.Value(), "");
    }
    // The settings are now those of the example file from the last round, which has to list as
    // many ids as there are types.
    EXPECT_EQ(Platform::Current().settings.ids.size(), StrType::all.size());
}

TEST_F(GameStartTest, TheStoreOptionWinsOverTheSettingsFile) {
    // The quotes keep 0123 a text, leading zero included.
    options.settingsFile = folder.Write("settings.yaml", "store: china\nisPay: true\nids: {MyAppID: '0123'}");
    Restart();
    EXPECT_TRUE(MyDebug::IsAndroidChina() && Res::Instance().buildConfig.isPay);
    EXPECT_EQ(StrType::MyAppID.Value(), "0123");

    // The file still says china, so the result below can come from the option alone.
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

int Shown(const std::string& text) {
    return static_cast<int>(std::ranges::count(TheWorld().FindAll<Label>(), text, &Label::Text));
}

TEST_F(GameStartTest, ThePlayerIsToldThatAnUnreadableSaveOrValueBeganAfresh) {
    // The game is ended before its save is replaced, so that it cannot write its own data over the
    // bad text.
    game.reset();
    folder.Write("file0817.txt", "not a save at all");
    Restart();
    StartRun();
    RunUntil([] { return Shown(MyDebug::Text("msg_savedamaged")) > 0; }, 2);
    EXPECT_EQ(folder.Read("file0817.txt.damaged-1"), "not a save at all");

    // Here the save opens and a single value is cut off in the middle, which brings a different
    // message from that of a wholly unreadable file.
    Platform::Current().Store(SaveData::path).Save("levelDict", "{1:[3,900,[tru");
    Restart();
    StartRun();
    RunUntil([] { return Shown(MyDebug::Text("msg_savepartdamaged")) > 0; }, 2);
}

TEST_F(GameStartTest, ASaveThatCannotBeOpenedHoldsTheGameAtTheStartAndIsLeftAsItIs) {
    Data().tutFinished = 1;
    Data().coin = 1234;
    game.reset();
    // Read once the game has ended and its data is on disk, for comparison after the failed start.
    const std::string saved = folder.Read("file0817.txt");
    SaveDatabase::Faults::onOpen = SaveFault::Denied;
    ExpectError("the save cannot be opened");
    Restart();
    game->Launch();
    Seconds(10);
    // The findings are stored while the game exists and are asserted after the fault has been
    // cleared.
    const bool isHeld = MyDebug::GetSceneIndex() == MyDebug::FirstSceneIndex;
    const std::string notice = MyDebug::Text("msg_savecannotopen", MyDebug::Text("save_reason_denied"));
    const auto labels = TheWorld().FindAll<Label>();
    const auto found = std::ranges::find(labels, notice, &Label::Text);
    // The loading screen's cover hides whatever is not on it.
    const bool isOnCover =
        found != labels.end() && (*found)->Object().IsWithin(TheWorld().FindFirst<UILoading>()->Object());
    game.reset();
    SaveDatabase::Faults::onOpen.reset();  // Before anything can fail, so that no other test meets the fault.
    EXPECT_TRUE(isHeld);
    EXPECT_TRUE(isOnCover);
    EXPECT_EQ(folder.Read("file0817.txt"), saved);
    Restart();
    EXPECT_EQ(Data().coin, 1234);
}

TEST_F(GameStartTest, ASecondCopyOnTheSameDataFolderRefusesToStart) {
    EXPECT_THROW(Game{options}, DataFolder::InUse);
    // The refused second game must not leave itself behind as the current application.
    EXPECT_EQ(&App(), &game->application);
}

TEST_F(GameStartTest, GlyphFormsFollowTheLanguageFromSceneToScene) {
    options.locale = "zh-Hant";
    StartAfresh();
    LoadScene(MyDebug::FirstSceneIndex);
    EXPECT_EQ(App().Use<Lettering>().script, ChineseScript::Traditional);
    Data().lang = LanguageIndex::simplifiedChinese;
    // The changed language reaches the glyph forms with the loading of a scene, not with the
    // assignment above.
    LoadScene(MyDebug::ComicSceneIndex);
    EXPECT_EQ(App().Use<Lettering>().script, ChineseScript::Simplified);
}

}  // namespace
