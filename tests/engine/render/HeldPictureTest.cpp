#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/HeldPicture.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/OffscreenContext.h"
#include "support/EngineTest.h"

namespace {

/// One camera of 100 pixels square, ten to a unit: beneath its hold a backdrop and a small square, and over it a badge
/// or a cover that hides all, and maybe a shade. Each frame is drawn as the drawing of cameras would draw it, through a
/// device of its own.
class HeldPictureTest : public EngineTest {
protected:
    HeldPictureTest() {
        context.MakeCurrent();
        device = std::make_unique<GlDevice>();
    }

    struct Drawn {
        bool isHeld = false;
        /// For each drawing of all beneath the hold: whether it went into the picture rather than the frame.
        std::vector<bool> beneathIntoPicture;
    };

    Drawn DrawFrame() {
        list.Begin({{0, 0}, {10, 10}}, screen.size);
        list.Fill({}, {{0, 0}, {10, 10}}, {backdrop});
        list.Fill({}, Rect::Around(squareAt, {1, 1}), {Color{0, 1, 0, 1}});
        list.HoldBeneath(true);
        if (isCovered)
            list.Fill({}, {{0, 0}, {10, 10}}, {Color{0.5f, 0, 0.5f, 1}});
        else
            list.Fill({}, {{6, 6}, {8, 8}}, {Color{0, 0, 1, 1}});
        if (isShaded) list.Fill({}, {{0, 0}, {10, 10}}, {Color{0, 0, 0, 0.5f}});
        Drawn drawn;
        const auto drawBeneath = [&](DrawTarget into, std::size_t, bool) {
            drawn.beneathIntoPicture.push_back(into.texture != nullptr);
            device->Draw(list.Batches(), 0, list.Batches().HeldBatches());
        };
        const HeldPicture::Frame frame{*device, screen, cameras, std::span(&list, 1), asUsualFrom, drawBeneath};
        device->Aim(screen);
        drawn.isHeld = held.StillAt(frame) == 0;
        const bool shown = !list.Batches().HidesHeld();
        if (!drawn.isHeld)
            device->Draw(list.Batches(), list.Batches().FirstShown());
        else if (held.KeepsAsDrawn(frame, 0))
            held.DrawAndKeep(frame, 0);
        else
            held.Draw(frame, 0, shown, {}, isPrepared);
        return drawn;
    }
    /// That the frame shows what it would show drawn as usual.
    void ExpectShownAsDrawn() {
        const Picture shown = device->Read();
        device->Draw(list.Batches(), list.Batches().FirstShown());
        EXPECT_TRUE(shown.pixels == device->Read().pixels);
    }

    const DrawTarget screen{.size = {100, 100}};
    OffscreenContext context{screen.size};
    std::unique_ptr<GlDevice> device;
    const Camera* camera = &Make("{name: Eye, with: {Camera: {background: '#006'}}}").Need<Camera>();
    std::span<const Camera* const> cameras{&camera, 1};
    DrawList list;
    HeldPicture held;
    Color backdrop{1, 0, 0, 1};
    Vec2 squareAt{3, 3};
    bool isCovered = false, isShaded = false, isPrepared = true;
    std::size_t asUsualFrom = 1;
};

// The third frame that finds all beneath the hold as it was keeps its picture as it draws it, and the frames after it
// show the picture, mended where a little changed; what changes much, or must draw as usual, is drawn so for two
// frames again.
TEST_F(HeldPictureTest, WhatStandsStillIsKeptAsItIsDrawnThenShownAndMendedWhereALittleChanged) {
    const auto nothing = [] {};
    const struct {
        const char* step;
        std::function<void()> change;
        bool isHeld;
        std::vector<bool> beneathIntoPicture;
    } frames[] = {
        {"first", nothing, false, {}},
        {"second", nothing, false, {}},
        {"kept", nothing, true, {false}},
        {"shown", nothing, true, {}},
        {"square moved", [&] { squareAt.x += 0.35f; }, true, {true}},
        {"shown again", nothing, true, {}},
        {"backdrop changed",
         [&] {
             backdrop = {1, 1, 0, 1};
         },
         false,
         {}},
        {"still once", nothing, false, {}},
        {"kept anew", nothing, true, {false}},
        {"as usual", [&] { asUsualFrom = 0; }, false, {}},
        {"let go", [&] { asUsualFrom = 1; }, false, {}},
        {"still once more", nothing, false, {}},
        {"kept once more", nothing, true, {false}},
    };
    for (const auto& each : frames) {
        SCOPED_TRACE(each.step);
        each.change();
        const Drawn drawn = DrawFrame();
        EXPECT_EQ(drawn.isHeld, each.isHeld);
        EXPECT_EQ(drawn.beneathIntoPicture, each.beneathIntoPicture);
        ExpectShownAsDrawn();
    }
}

// Under a cover, the picture is drawn a band of rows a frame, and only once the scene has all that it drew last time;
// a picture that was not drawn so is kept as it is drawn once the cover goes.
TEST_F(HeldPictureTest, WhatACoverHidesIsDrawnIntoThePictureABandOfRowsAFrameOnceTheSceneIsPrepared) {
    const struct {
        bool isPrepared;
        int bands;
        std::vector<bool> beneathUncovered;
    } cases[] = {{true, 8, {}}, {false, 0, {false}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.isPrepared);
        held.LetGo();
        isCovered = true;
        isPrepared = each.isPrepared;
        DrawFrame();
        DrawFrame();
        int bands = 0;
        for (int frame = 0; frame < 12; ++frame) {
            const Drawn drawn = DrawFrame();
            EXPECT_TRUE(drawn.isHeld);
            bands += static_cast<int>(drawn.beneathIntoPicture.size());
            EXPECT_TRUE(std::ranges::all_of(drawn.beneathIntoPicture, std::identity()));
        }
        EXPECT_EQ(bands, each.bands);
        ExpectShownAsDrawn();

        isCovered = false;
        EXPECT_EQ(DrawFrame().beneathIntoPicture, each.beneathUncovered);
        ExpectShownAsDrawn();
    }
}

// Laid into the colours of what it covers, as it may be in the frame that keeps the picture, a shade over the hold
// would be kept in it.
TEST_F(HeldPictureTest, UnderAShadeThePictureIsDrawnByItselfRatherThanKeptAsTheFrameIsDrawn) {
    isShaded = true;
    DrawFrame();
    DrawFrame();
    EXPECT_EQ(DrawFrame().beneathIntoPicture, std::vector{true});
    ExpectShownAsDrawn();
}

}  // namespace
