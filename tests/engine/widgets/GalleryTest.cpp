/*
 * Runs a whole scene of widgets through screen sizes, languages, presses and costumes. It checks
 * what can be touched, how much drawing and layout work is done, and whether captured pixels
 * change. Set GALLERY_SHOTS to an existing folder to compare by eye as well.
 */
#include <cstdlib>

#include "WidgetTest.h"
#include "engine/animation/Armature.h"
#include "engine/render/Graphics.h"
#include "engine/text/Lettering.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Interface.h"
#include "engine/widgets/Label.h"

namespace {

// `texts` pairs the path of an object with the text its label gets; an empty list leaves the
// scene's own texts in place.
struct Language {
    const char* name;
    ChineseScript script;
    std::vector<std::pair<const char*, const char*>> texts;
};

const Language languages[] = {
    {"en", ChineseScript::Simplified, {}},
    {"zh-Hans",
     ChineseScript::Simplified,
     {{"Title/Label", "你的伙伴"},
      {"Play/Label", "开始"},
      {"Costumes/Label", "服装"},
      {"Abilities/Label", "能力"},
      {"Go/Label", "领取"},
      {"Dash/Label", "再来一次"},
      {"Ribbon/Label", "关卡完成！"},
      {"Placeholder", "输入兑换码"},
      {"Story", "机器人偷走了<color=#C4561A>收成</color>！快背上喷气背包，把它们追回来。"}}},
    {"zh-Hant",
     ChineseScript::Traditional,
     {{"Title/Label", "你的夥伴"},
      {"Play/Label", "開始"},
      {"Costumes/Label", "服裝"},
      {"Abilities/Label", "能力"},
      {"Go/Label", "領取獎勵"},
      {"Dash/Label", "再來一次"},
      {"Ribbon/Label", "關卡完成！"},
      {"Placeholder", "輸入兌換碼"},
      {"Story", "機器人偷走了<color=#C4561A>收成</color>！快背上噴射背包，把它們追回來。"}}},
};

class Gallery : public EngineTest {
protected:
    Gallery() { LoadScene("gallery"); }

    // Sums two running counters, so only the difference between two readings means anything.
    int WorkDone() { return App().Use<Lettering>().workDone + App().Use<Interface>().arrangements; }

    /// With GALLERY_SHOTS set to a folder, the pictures are kept there to be looked at.
    void Shoot(const std::string& name) {
        // The picture is taken even when no folder is set, so the draw calls read after Shoot
        // follow a drawing either way.
        const Picture picture = TheGraphics().CaptureScreen();
        const char* folder = std::getenv("GALLERY_SHOTS");
        EXPECT_TRUE(!folder || picture.SavePng(fmt::format("{}/{}.png", folder, name)));
    }
};

}  // namespace

TEST_F(Gallery, TakesFewDrawCallsAndStaysInReachInEveryShapeAndLanguage) {
    Seconds(1);
    int costume = 0;
    for (const Language& language : languages) {
        // The head changes along with the language, so three costumes are covered by the same
        // loop.
        Find("Model").Need<Armature>().SetDisplayIndex("head", costume++);
        App().Use<Lettering>().script = language.script;
        for (const auto& [path, text] : language.texts) Find(path).Need<Label>().SetText(text);
        for (const Vec2 size : {Vec2(960, 720), Vec2(1280, 720), Vec2(1280, 548), Vec2(1920, 1080)}) {
            App().SetScreenSize(size);
            Frames();
            Shoot(fmt::format("{}-{}x{}", language.name, size.x, size.y));
            EXPECT_LT(TheGraphics().DrawCalls(), 30);
            for (const char* name : {"Play", "Options", "Close", "Go", "Code"}) {
                const Vec2 center = CenterInPixels(Find(name)).value();
                // The extra brackets keep the macro from splitting the braces at their commas.
                EXPECT_TRUE((Rect{{0, 0}, size}.Contains(center))) << name;
                // The button itself must receive the touch, so nothing may lie over its centre.
                EXPECT_EQ(HitTest(center).Receiver(), &Find(name)) << name;
            }
        }
    }
}

TEST_F(Gallery, AStillScreenLaysNothingOutAgain) {
    Frames();
    TheGraphics().CaptureScreen();
    // Read after a picture has been taken, so that work put off until drawing is already counted.
    const int settled = WorkDone();
    // This has to be the text the label already shows, since a new text adds 2, as the end of the
    // test counts.
    Find("Coins/Label").Need<Label>().SetText("8,450");
    Frames(5);
    TheGraphics().CaptureScreen();
    EXPECT_EQ(WorkDone(), settled);

    Find("Coins/Label").Need<Label>().SetText("9");
    TheGraphics().CaptureScreen();
    EXPECT_EQ(WorkDone(), settled + 2) << "one shaping and one layout";
}

TEST_F(Gallery, APressedButtonLooksDifferentUntilItIsReleased) {
    const auto playButton = [] {
        const Picture picture = TheGraphics().CaptureScreen();
        // Copies rows 620 to 639, so the pixels outlive the picture. The round brackets make a
        // range of the two pointers; braces would make a vector holding just those two.
        return std::vector(&picture.At(0, 620), &picture.At(0, 640));
    };
    playButton();
    const auto atRest = playButton();
    const Vec2 center = CenterInPixels(Find("Play")).value();
    Press(center);
    Shoot("pressed");
    // Comparing inside EXPECT_FALSE keeps a failure from printing every pixel.
    EXPECT_FALSE(playButton() == atRest);
    Release(center);
    EXPECT_TRUE(playButton() == atRest);
}

TEST_F(Gallery, ARigInTheCanvasChangesCostumeAndFadesWithItsGroup) {
    const auto screen = [] {
        const Picture picture = TheGraphics().CaptureScreen();
        return std::vector(&picture.At(0, 0), &picture.At(0, 640));
    };
    Seconds(1);
    screen();
    // No frame is run from here on, so the pictures differ only by what the test itself changes.
    const auto plain = screen();
    Armature& model = Find("Model").Need<Armature>();
    model.SetDisplayIndex("head", 3);
    model.ReplaceDisplay("body", "New", "clover_body3");
    Shoot("costume");
    EXPECT_FALSE(screen() == plain);

    model.Object().Add<CanvasGroup>().alpha = 0;
    const auto faded = screen();
    model.Object().SetActive(false);
    // Fully faded must look the same as not there at all, whatever costume the rig wears.
    EXPECT_TRUE(screen() == faded);
}
