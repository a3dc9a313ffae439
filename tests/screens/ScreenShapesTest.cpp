/*
 * Restarts the game in windows of many shapes and checks the picture and the layout of the menus.
 * Shapes from 4:3 to 12:5 must be filled to both side edges, which is read from the pixels of a
 * screenshot, and buttons must not be cut, which is read from the bounds of the interface objects.
 * Other shapes must show the nearest supported one, centred, with black around it. Each case goes
 * through OpenWindow first and then GoHome, because the restart has to come before the save is
 * filled in and the home scene loaded.
 */
#include "engine/render/Graphics.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "screens/home/UIHome.h"
#include "support/RunScreensTest.h"
#include "ui/widgets/TouchButton.h"

namespace {

// Width over height runs from 1.33 (800x600) to 2.39 (3440x1440), so all of them lie within the
// supported range and none should get black edges.
const Vec2 filledWindows[] = {{800, 600}, {1024, 768}, {1280, 720}, {1920, 1080}, {2560, 1080}, {3440, 1440}};

class ScreenShapes : public RunScreensTest {
protected:
    void OpenWindow(Vec2 size) {
        // The size is an option of the application, so the restart has to follow it for the new
        // window to be used.
        options.application.windowSize = size;
        Restart();
    }
    void GoHome() {
        Data().tutFinished = 1;
        *Data().guideFinishedList = {0, 1};
        Data().level = 10;
        Data().coin = 5000;  // Enough for an ability, so that its badge shows.
        LoadScene(MyDebug::HomeSceneIndex);
        Seconds(1.5f);
    }
    // Looks the instance up at each call, because the home scene is loaded again within a test and
    // a kept reference could outlive its object.
    static UIHome& Home() { return *UIHome::Instance(); }
    void ShowTab(std::string_view tab) {
        Home().OnTab(Element(tab).Need<Image>());
        Seconds(1);
    }
};

/// A bar is an edge of the picture that is mostly one colour: what shows there besides it is the interface.
bool IsBar(const Picture& shot, int x) {
    std::map<std::uint32_t, int> counts;
    int most = 0;
    for (int y = 0; y < shot.size.height; ++y) {
        const Pixel pixel = shot.At(x, y);
        // The count is raised and compared in one step, so the largest group is known when the
        // column ends. Only identical pixels are grouped: a gradient spreads over many entries and
        // is not taken for a bar.
        most = std::max(most, ++counts[pixel.r << 24 | pixel.g << 16 | pixel.b << 8 | pixel.a]);
    }
    // Strictly more than half: in a column of 720 pixels, 361 of one colour make a bar and 360 do
    // not.
    return most > shot.size.height / 2;
}

void ExpectNoBars(std::string_view screen) {
    const Picture shot = TheGraphics().CaptureScreen();
    EXPECT_FALSE(IsBar(shot, 0)) << screen << " has a bar on the left";
    EXPECT_FALSE(IsBar(shot, shot.size.width - 1)) << screen << " has a bar on the right";
}

/// Every button that is on the screen at all, with all that it shows, lies between its left and right edges. Those on
/// other pages lie wholly beside it, tabs may hang off the bottom, and the map's islands run on past both edges.
void ExpectNothingCut(const SceneObject& object, const Rect& view, std::string_view screen) {
    // Returning here leaves out the whole subtree, so nothing below a hidden object or the map is
    // looked at.
    if (!object.IsActive() || (object.Get<ScrollView>() && object.name == "Map")) return;
    if (object.Get<TouchButton>()) {
        const Rect button = object.Need<RectTransform>().WorldBounds();
        if (view.Overlaps(button)) {
            // The parts are checked as well as the button itself, since a label or badge may reach
            // beyond its button. Hidden parts are in this list too and are let through below.
            for (const RectTransform* part : object.GetAllInChildren<RectTransform>()) {
                const Rect bounds = part->WorldBounds();
                // Only the sides count, with 0.01 of slack for rounding: with a right edge at
                // 1280, a part ending at 1280.005 passes and one ending at 1280.02 fails.
                const bool isInside = bounds.min.x >= view.min.x - 0.01f && bounds.max.x <= view.max.x + 0.01f;
                EXPECT_TRUE(!part->Object().IsActive() || isInside)
                    << part->Object().Path() << " is cut by the edge on " << screen;
            }
        }
    }
    for (const SceneObject* child : object.Children()) ExpectNothingCut(*child, view, screen);
}

void ExpectNothingCut(std::string_view screen) {
    // Starts from the canvas above the UIManager, so the walk covers whatever is open under it,
    // and takes the view from that same canvas.
    const ScreenCanvas& canvas = *UIManager::Instance().Object().GetInParents<ScreenCanvas>();
    ExpectNothingCut(canvas.Object(), *canvas.View(), screen);
}

TEST_F(ScreenShapes, EveryMenuFillsEveryShapeFrom4To3To21To9AndKeepsItsButtonsOnIt) {
    for (const Vec2 window : filledWindows) {
        OpenWindow(window);
        ASSERT_EQ(App().ScreenSize(), window);
        GoHome();
        // Makes sure that the badge is there to be measured; without it the check for cut parts
        // would pass without having seen it.
        ASSERT_TRUE(Shows("AbilityButton/Mark"));
        const auto shape = fmt::format(" at {}x{}", window.x, window.y);
        ExpectNoBars("home" + shape);
        ExpectNothingCut("home" + shape);
        ShowTab("DailyTab");
        ExpectNoBars("daily" + shape);
        ExpectNothingCut("daily" + shape);
        ShowTab("ShopTab");
        ExpectNoBars("shop" + shape);
        ExpectNothingCut("shop" + shape);
        Home().OnTapStart();
        Seconds(1);
        ExpectNoBars("map" + shape);
        ExpectNothingCut("map" + shape);
        // Leaves the map by loading home afresh, so that the abilities open from the same state as
        // in a first visit.
        GoHome();
        Home().OnTapAbility();
        Seconds(1);
        ExpectNothingCut("abilities" + shape);
        LoadScene(MyDebug::BeforeComicSceneIndex);
        Frames(2);
        ExpectNoBars("the comic's cover" + shape);
    }
}

TEST_F(ScreenShapes, AnotherShapeIsShownAtTheNearestSupportedOneInTheMiddleOfTheWindow) {
    struct Case {
        Vec2 window;
        Rect screen;
    };
    // The areas follow from the nearest ratio. 720 wide at 4:3 is 540 high, which leaves (1280 -
    // 540) / 2 = 370 above and below. 1000 wide gives 750 and 125. 1000 high at 12:5 is 2400 wide,
    // which leaves 300 on either side.
    const Case cases[] = {
        {{720, 1280}, {{0, 370}, {720, 910}}},     // Portrait: 4:3, with black above and below.
        {{1000, 1000}, {{0, 125}, {1000, 875}}},   // Square.
        {{3000, 1000}, {{300, 0}, {2700, 1000}}},  // Wider than 12:5: black on either side.
    };
    for (const Case& each : cases) {
        OpenWindow(each.window);
        EXPECT_EQ(App().ScreenArea(), each.screen);
        GoHome();
        const Picture shot = TheGraphics().CaptureScreen();
        ASSERT_EQ(shot.size, (PixelSize{RoundToInt(each.window.x), RoundToInt(each.window.y)}));
        // The picture's rows go from the top down.
        const int left = RoundToInt(each.screen.min.x), right = RoundToInt(each.screen.max.x);
        // Turns the area's upward y into picture rows: for 720x1280, top is 1280 - 910 = 370 and
        // bottom is 1280 - 370 = 910. Right and bottom are one past the last pixel of the screen.
        const int top = RoundToInt(each.window.y - each.screen.max.y),
                  bottom = RoundToInt(each.window.y - each.screen.min.y);
        const auto isBlack = [&](int x, int y) { return shot.At(x, y) == Pixel{0, 0, 0, 255}; };
        for (const int y : {0, top - 1, bottom, shot.size.height - 1})
            for (const int x : {0, left - 1, right, shot.size.width - 1}) {
                const bool isBeside = x < left || x >= right || y < top || y >= bottom;
                // Where an axis has no black, left - 1 or top - 1 is -1 and right or bottom equals
                // the picture's size. Those points must be dropped before a pixel is read.
                if (x >= 0 && y >= 0 && x < shot.size.width && y < shot.size.height && isBeside) {
                    EXPECT_TRUE(isBlack(x, y)) << x << "," << y << " of " << each.window.x << "x" << each.window.y;
                }
            }
        // The outermost pixels inside the area must show something, which together with the black
        // just outside pins the border to the pixel.
        for (const int y : {top, bottom - 1})
            for (const int x : {left, right - 1})
                EXPECT_FALSE(isBlack(x, y)) << "the screen's corner " << x << "," << y;
        ExpectNothingCut(fmt::format("home at {}x{}", each.window.x, each.window.y));
    }
}

}  // namespace
