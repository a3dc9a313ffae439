#include <fstream>
#include <iterator>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/render/DrawRecord.h"
#include "support/TemporaryFolder.h"

namespace {

const DrawState tinted{.program = DrawState::Program::sprite2,
                       .mipmapped = true,
                       .textures = {{{DrawState::Kind::atlas, 1344, 556}, {DrawState::Kind::coverage, 1024, 1024}}}};
const DrawState shockwave{.program = DrawState::Program::shockwave,
                          .blended = false,
                          .intoTexture = true,
                          .textures = {{{DrawState::Kind::colour, 1280, 720}}}};

TEST(DrawRecord, KeepsWhatEachSceneDrewFromOneLaunchToTheNext) {
    const TemporaryFolder folder;
    const std::string file = folder.File("cache/draws");
    {
        DrawRecord record(file);
        record.Note("home", tinted);
        record.Note("run", shockwave);
        record.Note("run", tinted);
        record.SetAtlases("run", {"/art/run.atlas", "/art/pip.atlas"});
        record.Save();
        record.SetAtlases("run", {"/art/farm.atlas"});           // Only the last showing counts,
        record.SetAtlases("run", {"/art/canyon.atlas"}, false);  // unless the game ended in the middle of it.
        record.Save();
    }
    const DrawRecord record(file);
    ASSERT_NE(record.Of("run"), nullptr);
    EXPECT_EQ(record.Of("home")->states, std::vector{tinted});
    EXPECT_EQ(record.Of("run")->states, (std::vector{shockwave, tinted})) << "in the order first drawn";
    EXPECT_EQ(record.Of("run")->atlases, (std::set<std::string>{"/art/canyon.atlas", "/art/farm.atlas"}));
    EXPECT_EQ(record.Of("comic"), nullptr);
}

// Every copy of the game on a machine keeps one record: each must find its own art in what another wrote.
TEST(DrawRecord, NamesTheArtOfEveryCopyOfTheGameAlike) {
    const TemporaryFolder folder;
    const std::string file = folder.File("cache/draws"), art = DrawRecord::ShippedAtlasFolder();
    {
        DrawRecord record(file);
        record.SetAtlases("run", {art + "art/run.atlas", "/elsewhere/pip.atlas"}, true, {art + "art/run.atlas"});
        record.Save();
    }
    std::ifstream saved(file);
    const std::string text{std::istreambuf_iterator<char>(saved), {}};
    EXPECT_EQ(text.find(art), std::string::npos) << text;
    {
        std::ofstream another(file, std::ios::app);
        another << "home atlas art/home.atlas\n";
    }
    const DrawRecord record(file);
    EXPECT_EQ(record.Of("run")->atlases, (std::set<std::string>{"/elsewhere/pip.atlas", art + "art/run.atlas"}));
    EXPECT_EQ(record.Of("run")->shrunk, std::set{art + "art/run.atlas"});
    EXPECT_EQ(record.Of("home")->atlases, std::set{art + "art/home.atlas"});
}

// Read ahead without them, an atlas drawn shrunk would be read a second time when it is drawn.
TEST(DrawRecord, KeepsWhichAtlasesWereDrawnShrunk) {
    const TemporaryFolder folder;
    const std::string file = folder.File("draws");
    {
        DrawRecord record(file);
        record.SetAtlases("run", {"/art/run.atlas", "/art/pip.atlas"}, true, {"/art/pip.atlas"});
        record.SetAtlases("home", {"/art/home.atlas"}, true, {"/art/home.atlas"});
        record.SetAtlases("home", {"/art/home.atlas"});
        record.Save();
    }
    const DrawRecord record(file);
    EXPECT_EQ(record.Of("run")->atlases, (std::set<std::string>{"/art/pip.atlas", "/art/run.atlas"}));
    EXPECT_EQ(record.Of("run")->shrunk, std::set<std::string>{"/art/pip.atlas"});
    EXPECT_TRUE(record.Of("home")->shrunk.empty()) << "only the last whole showing counts";
}

// A run of the endless level draws every world's art, and one of a story level its own world's: the loader of each
// reads what that kind of run drew, and one never shown what every kind drew. All draw alike.
TEST(DrawRecord, EachKindOfAScenesShowingsKeepsItsOwnAtlases) {
    const TemporaryFolder folder;
    const std::string file = folder.File("draws");
    using Atlases = std::set<std::string>;
    {
        DrawRecord record(file);
        record.Note("run:endless", shockwave);
        record.SetAtlases("run:endless", {"/art/run.atlas", "/art/farm.atlas", "/art/canyon.atlas"});
        record.Note("run:chapter1", tinted);
        record.SetAtlases("run:chapter1", {"/art/run.atlas", "/art/canyon.atlas"}, true, {"/art/canyon.atlas"});
        record.SetAtlases("run:chapter2", {"/art/run.atlas", "/art/marsh.atlas"});
        record.Save();
    }
    const DrawRecord record(file);
    EXPECT_EQ(record.Of("run:chapter1")->atlases, (Atlases{"/art/canyon.atlas", "/art/run.atlas"}));
    EXPECT_EQ(record.Of("run:chapter1")->shrunk, Atlases{"/art/canyon.atlas"});
    EXPECT_EQ(record.Of("run:chapter0")->atlases, Atlases{"/art/run.atlas"});
    EXPECT_TRUE(record.Of("run:chapter0")->shrunk.empty());
    for (const std::string showing : {"run", "run:endless", "run:chapter0"})
        EXPECT_EQ(record.Of(showing)->states, (std::vector{shockwave, tinted})) << showing;

    const std::string before = folder.Write("before", "run atlas /art/canyon.atlas\n");
    EXPECT_EQ(DrawRecord(before).Of("run:chapter0")->atlases, Atlases{"/art/canyon.atlas"})
        << "a record from before the scene had kinds stands for each";
}

// A loader lets its scene show once what the scene draws first has been built.
TEST(DrawRecord, KeepsWhatTheScenesShowingsOpenWithFirst) {
    const TemporaryFolder folder;
    const std::string file = folder.File("draws");
    const DrawState plain{};
    {
        DrawRecord record(file);
        record.Note("run", shockwave, true);
        record.Note("run", plain);
        record.Note("run", tinted);
        record.Note("run", tinted, true);  // A later showing opens with what the first drew late.
        record.Note("run", shockwave, false);
        record.Save();
    }
    const DrawRecord record(file);
    EXPECT_EQ(record.Of("run")->states, (std::vector{shockwave, tinted, plain}));
    EXPECT_EQ(record.Of("run")->opening, 2);
}

TEST(DrawRecord, ADamagedFileIsForgottenAndLearntAgain) {
    const TemporaryFolder folder;
    for (const std::string damage : {"home state 9 1 0 0 0 0 0 0 0 0 0 0 0", "home state 0 1 0", "home atlas   ",
                                     "home glyph 0 1 0 0 0 0 0 0 0 0 0 0 0", "home state 0 1 0 0 7 1 1 0 0 0 0 0 0"}) {
        const std::string file = folder.Write("draws", "run state " + shockwave.ToText() + "\n" + damage + "\n");
        EXPECT_EQ(DrawRecord(file).Of("run"), nullptr) << damage;
    }
}

// A new player's machine has drawn nothing, so what the game comes with says what to build before it is drawn.
TEST(DrawRecord, TheShippedRecordStandsInForScenesUntilTheyAreDrawn) {
    const TemporaryFolder folder;
    const DrawState plain{};
    const std::string shipped = folder.Write(
        "shipped",
        fmt::format("comic state {}\ncomic atlas art/comic.atlas\nrun state {}\nrun state {}\nrun state {}\n",
                    tinted.ToText(), plain.ToText(), shockwave.ToText(), tinted.ToText()));
    const std::string file = folder.File("draws");
    {
        DrawRecord record(file, shipped);
        EXPECT_EQ(record.Of("comic")->states, std::vector{tinted});
        EXPECT_EQ(record.Of("comic")->atlases, std::set{DrawRecord::ShippedAtlasFolder() + "art/comic.atlas"});
        EXPECT_EQ(record.ForAFirstLaunch(), (std::vector{tinted, plain, shockwave}));

        record.Note("run", plain);
        EXPECT_EQ(record.Of("run")->states, (std::vector{plain, shockwave, tinted}))
            << "a scene that shows for the first time has its atlases read from the shipped record";
        record.SetAtlases("run", {"/art/run.atlas"});
        record.Save();
        // As the tutorial is followed by the first level in the same scene, which draws its end cards.
        EXPECT_EQ(record.Of("run")->states, (std::vector{plain, shockwave, tinted}))
            << "in the first launch the shipped record stands beside what the machine drew";
        EXPECT_EQ(record.Of("run")->atlases, std::set<std::string>{"/art/run.atlas"});
        EXPECT_EQ(record.Of("comic")->states, std::vector{tinted});
    }
    const DrawRecord record(file, shipped);
    EXPECT_TRUE(record.ForAFirstLaunch().empty());
    EXPECT_EQ(record.Of("run")->states, std::vector{plain}) << "what the machine drew holds once it has been shown";
    EXPECT_EQ(DrawRecord(file).Of("comic"), nullptr);
}

}  // namespace
