/*
 * Checks how tables, configurations, sprites and texts are looked up, mostly against a small set
 * of content made for these tests. The fixture switches the content folder and restarts the game,
 * so that Res is built from that set. Lookups that find nothing give an empty result, whereas a
 * faulty configuration throws with the file and line where it stands.
 */
#include "core/tables/Res.h"
#include "core/text/JsonHelper.h"
#include "core/text/Text.h"
#include "engine/content/Content.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/widgets/Label.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

struct ResTest : GameTest {
    ResTest() {
        options.application.contentFolders = ContentWith("tables");
        // The base fixture has already been constructed with the usual options, so the new folder
        // needs a restart to take effect.
        Restart();
    }
};

TEST_F(ResTest, OfTwoRowsWithOneKeyTheFirstIsFoundAndBothAreListed) {
    ExpectError("duplicate key: 7");
    // Rows are found by id and grouped by xp. The second row with id 7 loses the lookup by key but
    // keeps its place in the group for xp 2 and in the order by index.
    const ResData<ResLevel> table({{.id = 7, .xp = 1}, {.id = 8, .xp = 2}, {.id = 7, .xp = 2}}, &ResLevel::id,
                                  [](const ResLevel& row) { return row.xp; });
    EXPECT_EQ(table.Get(7), table.GetByIndex(0));
    EXPECT_THAT(table.GetList(2), ElementsAre(table.GetByIndex(1), table.GetByIndex(2)));
    EXPECT_THAT(table.GetList(3), IsEmpty());
    EXPECT_FALSE(table.Get(9) || table.GetByIndex(-1) || table.GetByIndex(3));
}

TEST_F(ResTest, ATableLetsGoOfItsFilesOnceItsRowsAreRead) {
    const std::string_view levels = "tables/player-levels.yaml";
    TheContent().File(levels);  // As the start-up read-ahead leaves it.
    EXPECT_EQ(Res::Instance().resLevelData->GetByIndex(0)->id, 1);
    // Reading the first row above loaded the table, after which the parsed file is no longer held.
    EXPECT_FALSE(TheContent().IsParsed(levels));
}

TEST_F(ResTest, AConfigurationStartsFromTheOneThatItIsLike) {
    Configs<LevelConfig>& levels = TheConfigs<LevelConfig>();
    const LevelConfig& child = levels.Named("child");
    EXPECT_EQ(child.chapter, 2);
    EXPECT_THAT(child.speeds, ElementsAre(3));
    EXPECT_EQ(child.energyConfig->name, "default");
    // A configuration that leads back to itself must end in an error and not in endless recursion.
    EXPECT_THAT([&] { levels.Find("circle"); }, ThrowsMessage<ContentError>(HasSubstr("fixture.yaml:3")));
    EXPECT_THAT([&] { levels.Find("misspelt"); }, ThrowsMessage<ContentError>(HasSubstr("fixture.yaml:4")));
}

TEST_F(ResTest, ANamelessSpriteGoesByItsOwnNameAndAnEmptyEntryByNone) {
    ExpectError("duplicated atlas data: icon_coin, 2");
    const Sprite coin = Res::Instance().GetSprite("icon_coin");
    // The nameless entry takes the name icon_coin from its sprite and so collides with the third
    // entry. The first one wins, which is why the result holds the coin and not the star.
    const AtlasConfig config{{{"", coin}, {"empty", {}}, {"icon_coin", Res::Instance().GetSprite("icon_star")}}};
    EXPECT_THAT(config.ByName(), ElementsAre(testing::Pair("icon_coin", coin)));
}

TEST_F(ResTest, ASpriteWithoutAnEntryGoesByItsNameInTheArtSoNoneNeedsListingTwice) {
    EXPECT_EQ(Res::Instance().GetSprite("icon_star"), TheSprites().Named("icon_star"));
    EXPECT_FALSE(Res::Instance().GetSprite("no_such_sprite"));
}

TEST_F(ResTest, TextsComeInThePlayersLanguageOrNotAtAll) {
    EXPECT_EQ(MyDebug::Text("both"), "{0} of {1}, {0} again");
    // A placeholder is filled wherever it occurs, and an empty argument simply leaves a gap.
    EXPECT_EQ(MyDebug::Text("both", "%%", ""), "%% of , %% again");
    EXPECT_EQ(MyDebug::Text("both", ELanguage::Chinese), "%%和##");
    EXPECT_EQ(MyDebug::Text("unknown") + MyDebug::Text("both", ELanguage::None), "");
    Data().lang = LanguageIndex::traditionalChinese;
    // A text absent in the chosen language gives an empty string and does not fall back to another
    // language.
    EXPECT_EQ(MyDebug::Text("both"), "");
}

TEST_F(ResTest, LabelsFillThemselvesByTheirNames) {
    Tune("staminatotal", 12);
    // The key is the object's name with every "I18_" removed, not just the leading one, which
    // turns this name into "both".
    const SceneObject& text = Make("{name: I18_boI18_th, rect: {}, with: {Label: {}, LocalizedText: {}}}");
    const SceneObject& value =
        Make("{name: HC_staminatotal, rect: {}, with: {Label: {text: 'up to {0}'}, HardcodeText: {}}}");
    Frames();
    EXPECT_EQ(text.Need<Label>().Text(), "{0} of {1}, {0} again");
    EXPECT_EQ(value.Need<Label>().Text(), "up to 12");
}

TEST(TextHelpers, DigestAndJsonArrays) {
    EXPECT_EQ(MyDebug::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THAT(JsonHelper::getJsonArray<int>("[1, 2]"), ElementsAre(1, 2));
    // A broken array yields nothing at all, not the elements before the break.
    EXPECT_THAT(JsonHelper::getJsonArray<int>("[1,"), IsEmpty());
    EXPECT_EQ(JsonHelper::arrayToJson<std::string>({"a"}), R"({"array":["a"]})");
}

}  // namespace
