#include <filesystem>
#include <numbers>

#include <GLES3/gl3.h>

#include "engine/render/AtlasReader.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/InstanceRenderer.h"
#include "engine/render/PostEffect.h"
#include "engine/render/ShockwaveRing.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
constexpr Pixel sky{0, 0, 102, 255};

MATCHER_P(Looks, wanted, "") {
    *result_listener << fmt::format("({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b) && near(arg.a, wanted.a);
}

/// Two units square: red at the top left, green at the top right, blue at the bottom left, and clear.
Sprite Quarters() {
    Picture picture({20, 20});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) picture.At(x, y) = y < 10 ? (x < 10 ? red : green) : (x < 10 ? blue : Pixel{});
    return Sprite::FromPicture(picture, 10);
}

/// The camera shows 20 by 10 units around the origin, at ten pixels a unit.
class GraphicsTest : public EngineTest {
protected:
    GraphicsTest() { App().SetScreenSize({200, 100}); }

    SpriteRenderer& Show(const Sprite& sprite, Vec2 position = {0, 0}) {
        SpriteRenderer& renderer = TheWorld().Create("Sprite").Add<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.Object().SetPosition(position);
        return renderer;
    }
    SpriteRenderer& ShowSquare(Pixel color) { return Show(Sprite::FromPicture(Picture({2, 2}, color), 1)); }
    /// An opaque backdrop of stripes over the whole screen, beneath all else.
    void ShowStripes() {
        Picture stripes({4, 4});
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                stripes.At(x, y) = {static_cast<std::uint8_t>(60 * x), static_cast<std::uint8_t>(60 * y), 90, 255};
        Show(Sprite::FromPicture(stripes, 0.2f)).sortingOrder = -1;
    }
    /// An opaque square of 40 pixels in the world, left of the middle.
    SpriteRenderer& ShowWorldSquare() {
        SpriteRenderer& world = ShowSquare(red);
        world.Object().SetPosition({-4.53f, 1.07f});
        world.Object().SetLocalScale(2);
        return world;
    }
    /// An opaque square of 40 pixels in the interface's layer, right of the middle.
    void ShowBadge() {
        SpriteRenderer& badge = ShowSquare(green);
        badge.Object().SetLayer(1);
        badge.Object().SetPosition({3.3f, -2.6f});
        badge.Object().SetLocalScale(2);
    }

    /// Draws the screen anew.
    Pixel At(float x, float y) {
        const Vec2 point = camera.WorldToScreen({x, y});
        return TheGraphics().CaptureScreen().At(FloorToInt(point.x), FloorToInt(App().ScreenSize().y - point.y));
    }

    Camera& camera =
        Make("{name: Eye, tag: MainCamera, with: {Camera: {background: '#006', ignores: [UI]}}}").Need<Camera>();
};

TEST_F(GraphicsTest, SpritesStandUprightAndFollowTheirObjectAndTheCamera) {
    SpriteRenderer& renderer = Show(Quarters(), {103, 2});
    Camera::Main().Object().SetPosition({100, 0});
    const Picture shot = TheGraphics().CaptureScreen();
    EXPECT_THAT(shot.At(125, 25), Looks(red));
    EXPECT_THAT(shot.At(135, 25), Looks(green));
    EXPECT_THAT(shot.At(125, 35), Looks(blue));
    EXPECT_THAT(shot.At(135, 35), Looks(sky));
    EXPECT_EQ(camera.ViewportToWorld(Vec2(150, 100) / App().ScreenSize()), Vec2(105, 5));

    renderer.flipX = true;
    EXPECT_THAT(At(102.5f, 2.5f), Looks(green));
    renderer.Object().SetAngle(90);
    EXPECT_THAT(At(102.5f, 2.5f), Looks(red));
    renderer.SetEnabled(false);
    EXPECT_THAT(At(102.5f, 2.5f), Looks(sky));
}

TEST_F(GraphicsTest, LayerThenOrderThenAgeDecideWhatIsInFront) {
    SpriteRenderer &older = ShowSquare(red), &newer = ShowSquare(green);
    older.SetEnabled(false);
    older.SetEnabled(true);
    EXPECT_THAT(At(0, 0), Looks(green));
    older.sortingOrder = 1;
    EXPECT_THAT(At(0, 0), Looks(red));
    newer.sortingLayer = SortingLayer::Player;
    EXPECT_THAT(At(0, 0), Looks(green));
}

TEST_F(GraphicsTest, TintFlashAndLightColourOnlyTheSpritesOwnPixels) {
    SpriteRenderer& renderer = Show(Quarters());
    renderer.color = {0.5f, 1, 1, 0.5f};
    EXPECT_THAT(At(-0.5f, 0.5f), Looks(Pixel{64, 0, 51, 255}));

    renderer.color = Color::white;
    renderer.GetMaterial()->flashAmount = 1;
    EXPECT_THAT(At(-0.5f, 0.5f), Looks(white));
    EXPECT_THAT(At(0.5f, -0.5f), Looks(sky));

    renderer.SetMaterial(Material::Create({.additive = true}));
    EXPECT_THAT(At(-0.5f, 0.5f), Looks(Pixel{255, 0, 102, 255}));
}

TEST_F(GraphicsTest, ASizeRepeatsTheSpriteOrKeepsItsBorders) {
    SpriteRenderer& renderer = Show(Quarters());
    renderer.size = {5, 2};
    renderer.drawMode = SpriteRenderer::DrawMode::Tiled;
    for (const float x : {-2.f, 0.f, 2.f}) EXPECT_THAT(At(x, 0.5f), Looks(red));
    EXPECT_THAT(At(1, 0.5f), Looks(green));
    EXPECT_THAT(At(3, 0.5f), Looks(sky));

    SpriteData framed = *Quarters().operator->();
    framed.sliceMin = {1.2f, 0};
    renderer.sprite = Sprite(framed);
    renderer.drawMode = SpriteRenderer::DrawMode::Sliced;
    EXPECT_THAT(At(-2, 0.5f), Looks(red));
    EXPECT_THAT(At(-1, 0.5f), Looks(green));
}

TEST_F(GraphicsTest, ALineIsAsThickAsItsObjectIsWide) {
    SceneObject& line = Make("{name: Beam, with: {LineRenderer: {points: [[3, -4], [3, 2]], width: 2}}}");
    EXPECT_THAT(At(3.8f, 1.5f), Looks(white));
    EXPECT_THAT(At(3, 2.5f), Looks(sky));
    line.SetLocalScale({0.5f, 1});
    EXPECT_THAT(At(3.8f, 1.5f), Looks(sky));
    EXPECT_THAT(At(3.3f, 1.5f), Looks(white));
}

TEST_F(GraphicsTest, InstancesTakeOneCallAndLastOneFrame) {
    std::vector<Affine> places;
    for (int i = 0; i < 200; ++i) places.push_back(Affine::From({i % 20 - 10, i / 20 - 5}));
    TheWorld().Create("Debris").Add<InstanceRenderer>().Show(Material::Create({.sprite = Quarters()}), places);
    EXPECT_THAT(At(9.5f, 4.5f), Looks(green));
    EXPECT_EQ(TheGraphics().DrawCalls(), 1);
    Frames();
    EXPECT_THAT(At(9.5f, 4.5f), Looks(sky));
}

TEST_F(GraphicsTest, APixelUnderAnOpaqueBackdropIsFilledOnlyOnce) {
    constexpr double screen = 200 * 100, square = 20 * 20;
    ShowSquare(red);
    EXPECT_THAT(At(5, 0), Looks(sky));
    EXPECT_EQ(TheGraphics().PixelsFilled(), screen + square);

    SpriteRenderer& backdrop = ShowSquare(white);
    backdrop.sortingOrder = -1;
    backdrop.Object().SetLocalScale(10);
    EXPECT_THAT(At(5, 0), Looks(white));
    EXPECT_THAT(At(0, 0), Looks(red));
    EXPECT_EQ(TheGraphics().PixelsFilled(), screen + square);
    backdrop.color.a = 0.5f;
    EXPECT_THAT(At(5, 0), Looks((Pixel{128, 128, 179, 255})));
    EXPECT_EQ(TheGraphics().PixelsFilled(), 2 * screen + square);
}

TEST_F(GraphicsTest, OpaqueTilesThatFillTheScreenHideWhatIsUnderThem) {
    constexpr double screen = 200 * 100, square = 20 * 20;
    ShowSquare(red);
    SpriteRenderer& wall = Show(Sprite::FromPicture(Picture({3, 20}, white), 1));
    wall.size = {21, 10};
    wall.drawMode = SpriteRenderer::DrawMode::Tiled;
    EXPECT_THAT(At(0, 0), Looks(white));
    EXPECT_EQ(TheGraphics().PixelsFilled(), screen);
    wall.color.a = 0.5f;
    EXPECT_THAT(At(0, 0), Looks((Pixel{255, 128, 128, 255})));
    EXPECT_EQ(TheGraphics().PixelsFilled(), 2 * screen + square);
}

// A panel's middle is most of it, and drawing it without blending costs less, for the same picture; a frame's clear
// middle costs nothing.
TEST_F(GraphicsTest, TheMiddleOfASlicedSpriteIsNotBlendedWhenItIsOpaqueAndNotDrawnWhenItIsClear) {
    constexpr double screen = 200 * 100, whole = 160 * 80, middle = 150 * 70;
    for (const bool isFrame : {false, true}) {
        SCOPED_TRACE(isFrame);
        // Its edge blends, but not within the few pixels that filtering reads around the middle.
        Picture picture({20, 20}, isFrame ? Pixel{} : red);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (std::min({x, y, 19 - x, 19 - y}) < 2) picture.At(x, y) = Pixel{0, 100, 0, 128};
        SpriteData sliced = *Sprite::FromPicture(picture, 10).operator->();
        sliced.sliceMin = sliced.sliceMax = {0.5f, 0.5f};
        SpriteRenderer& renderer = Show(Sprite(sliced));
        renderer.size = {16, 8};
        renderer.drawMode = SpriteRenderer::DrawMode::Sliced;
        const Picture usual = TheGraphics().CaptureScreen();
        EXPECT_EQ(TheGraphics().PixelsBlended(), whole);

        (isFrame ? sliced.clearMiddle : sliced.opaqueMiddle) = true;
        renderer.sprite = Sprite(sliced);
        EXPECT_TRUE(TheGraphics().CaptureScreen().pixels == usual.pixels);
        EXPECT_EQ(TheGraphics().PixelsBlended(), whole - middle);
        EXPECT_EQ(TheGraphics().PixelsFilled(), screen + whole - (isFrame ? middle : 0));
        renderer.Object().Destroy();
    }
}

// A button or a hero is opaque inside its soft edge. That part hides what lies under it, as an opaque rectangle does,
// for the same picture, whether the sprite is stretched or sliced.
TEST_F(GraphicsTest, TheOpaqueCoreOfASpriteHidesTheBackdropUnderIt) {
    constexpr double screen = 200 * 100, whole = 160 * 80;
    SpriteRenderer& backdrop = ShowSquare(white);
    backdrop.sortingOrder = -1;
    backdrop.Object().SetLocalScale(10);
    const struct {
        bool sliced;
        double core;
    } cases[] = {{false, 120 * 60}, {true, 155 * 75}};
    for (const auto& [sliced, core] : cases) {
        SCOPED_TRACE(sliced);
        Picture picture({20, 20}, red);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (std::min({x, y, 19 - x, 19 - y}) < 2) picture.At(x, y) = Pixel{0, 100, 0, 128};
        SpriteData data = *Sprite::FromPicture(picture, 10).operator->();
        if (sliced) data.sliceMin = data.sliceMax = {0.5f, 0.5f};
        SpriteRenderer& renderer = Show(Sprite(data));
        renderer.size = {16, 8};
        const Picture usual = TheGraphics().CaptureScreen();
        EXPECT_EQ(TheGraphics().PixelsFilled(), screen + whole);

        data.core = {{-0.75f, -0.75f}, {0.75f, 0.75f}};
        renderer.sprite = Sprite(data);
        EXPECT_TRUE(TheGraphics().CaptureScreen().pixels == usual.pixels);
        EXPECT_NEAR(TheGraphics().PixelsFilled(), screen + whole - core, 1);
        // Faded, it hides nothing.
        renderer.color.a = 0.9f;
        TheGraphics().CaptureScreen();
        EXPECT_NEAR(TheGraphics().PixelsFilled(), screen + whole, 1);
        renderer.Object().Destroy();
    }
}

// A sky changes evenly, and where a backdrop fills the view such a part of it is drawn as colour, which costs less than
// reading its texels, for the same picture to a step; whatever lies over that part hides it as it hid the backdrop.
TEST_F(GraphicsTest, WhereABackdropChangesEvenlyItIsDrawnAsColourAlone) {
    constexpr double screen = 200 * 100, even = 80 * 100, square = 40 * 40;
    Picture picture({40, 20});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            picture.At(x, y) =
                x < 20 ? Pixel{static_cast<std::uint8_t>(40 + 2 * y), static_cast<std::uint8_t>(60 + x), 200, 255}
                       : red;
    SpriteData data = *Sprite::FromPicture(picture, 2).operator->();
    SpriteRenderer& backdrop = Show(Sprite(data));
    const Picture usual = TheGraphics().CaptureScreen();
    EXPECT_EQ(TheGraphics().PixelsSampled(), screen);

    // Most of the left half, short of what filtering reads of the right, its colours taken at its corners, with the
    // middles of its texels at 0.5, 1.5 and so on.
    const auto at = [](float x, float y) {
        return Color{(40 + 2 * (y - 0.5f)) / 255, (60 + (x - 0.5f)) / 255, 200 / 255.f};
    };
    data.evens = {{{{-10, -5}, {-2, 5}}, {at(0, 20), at(16, 20), at(16, 0), at(0, 0)}}};
    backdrop.sprite = Sprite(data);
    const Picture shot = TheGraphics().CaptureScreen();
    EXPECT_EQ(TheGraphics().PixelsFilled(), screen);
    EXPECT_EQ(TheGraphics().PixelsSampled(), screen - even);
    for (std::size_t i = 0; i < shot.pixels.size(); ++i) ASSERT_THAT(shot.pixels[i], Looks(usual.pixels[i])) << i;

    SpriteRenderer& cover = ShowSquare(white);
    cover.Object().SetPosition({-5, 0});
    cover.Object().SetLocalScale(2);
    TheGraphics().CaptureScreen();
    EXPECT_NEAR(TheGraphics().PixelsFilled(), screen, 1);
    EXPECT_NEAR(TheGraphics().PixelsSampled(), screen - even + square, 1);
    // Faded, it is read whole.
    cover.Object().Destroy();
    backdrop.color.a = 0.9f;
    TheGraphics().CaptureScreen();
    EXPECT_EQ(TheGraphics().PixelsSampled(), screen);
}

// Rays behind a hero's panel, say, are drawn only around what the panel's opaque part hides, in their camera or a later
// one, for the same picture.
TEST_F(GraphicsTest, WhatAnOpaqueRectangleHidesOfAShapeBeforeItIsNotDrawn) {
    constexpr double screen = 200 * 100, glow = 80 * 80, square = 40 * 40;
    Make("{name: Over, with: {Camera: {depth: 1, cullingMask: [UI]}}}");
    SpriteRenderer& under = Show(Quarters());
    under.Object().SetLocalScale(4);
    for (const int layer : {0, 1}) {
        SCOPED_TRACE(layer);
        SpriteRenderer& cover = ShowSquare(white);
        cover.Object().SetLayer(layer);
        cover.Object().SetPosition({2, 2});
        cover.Object().SetLocalScale(2);
        cover.color.a = 0.99f;
        TheGraphics().CaptureScreen();
        EXPECT_EQ(TheGraphics().PixelsFilled(), screen + glow + square);

        cover.color.a = 1;
        const Picture shot = TheGraphics().CaptureScreen();
        EXPECT_NEAR(TheGraphics().PixelsFilled(), screen + glow, 1);
        EXPECT_THAT(shot.At(100 + 20, 50 - 20), Looks(white));
        EXPECT_THAT(shot.At(100 - 20, 50 - 20), Looks(red));
        EXPECT_THAT(shot.At(100 - 20, 50 + 20), Looks(blue));
        EXPECT_THAT(shot.At(100 + 20, 50 + 20), Looks(sky));
        cover.Object().Destroy();
    }
}

TEST_F(GraphicsTest, ARingIsDrawnWithoutItsClearMiddleAndLooksTheSame) {
    Picture picture({40, 40});
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (std::min({x, y, 39 - x, 39 - y}) < 8) picture.At(x, y) = Pixel{0, 100, 0, 128};
    SpriteData ring = *Sprite::FromPicture(picture, 10).operator->();
    ring.sliceMin = ring.sliceMax = {1, 1};
    // Turned, grown and faded, as a particle is.
    SpriteRenderer& renderer = Show(Sprite(ring));
    renderer.Object().SetLocalAngle(30);
    renderer.Object().SetLocalScale(1.5f);
    renderer.color.a = 0.7f;
    const Picture usual = TheGraphics().CaptureScreen();
    const double filled = TheGraphics().PixelsFilled();

    ring.clearMiddle = true;
    renderer.sprite = Sprite(ring);
    EXPECT_TRUE(TheGraphics().CaptureScreen().pixels == usual.pixels);
    EXPECT_NEAR(TheGraphics().PixelsFilled(), filled - 30 * 30, 2);
}

TEST_F(GraphicsTest, WhatIsRoundIsDrawnWithoutItsClearCornersAndHoleAndLooksTheSame) {
    // Both are 18 pixels round, with a shade of 128 in them: the ring from 12 pixels out.
    const auto picture = [](float hole) {
        Picture picture({40, 40});
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (const float out = glm::length(Vec2(x + 0.5f, y + 0.5f) - Vec2(20, 20)); out < 18 && out > hole)
                    picture.At(x, y) = Pixel{0, 100, 0, 128};
        return picture;
    };
    // Grown to 72 pixels, or shown small as in a crowd, where it is not worth cutting.
    struct Case {
        float hole, hollow, scale, saved;
    };
    constexpr float corners = 4 * 18 * 18 / 2.f, hole = 2 * std::numbers::sqrt2_v<float> * 18 * 18;
    for (const auto& [inside, hollow, scale, saved] :
         {Case{0, 0, 1.8f, corners}, Case{12, 1, 1.8f, corners + hole}, Case{12, 1, 1, 0}}) {
        SCOPED_TRACE(fmt::format("a hole of {} at {}", inside, scale));
        SpriteData round = *Sprite::FromPicture(picture(inside), 10).operator->();
        SpriteRenderer& renderer = Show(Sprite(round));
        // Turned and faded, as a particle is.
        renderer.Object().SetLocalAngle(30);
        renderer.Object().SetLocalScale(scale);
        renderer.color.a = 0.7f;
        const Picture usual = TheGraphics().CaptureScreen();
        const double filled = TheGraphics().PixelsFilled();

        round.cuts[0] = {1, 1, 1, 1};
        round.hollow[0] = hollow;
        renderer.sprite = Sprite(round);
        // Its pieces may sample a texel a shade apart where they meet.
        const Picture cut = TheGraphics().CaptureScreen();
        for (std::size_t i = 0; i < cut.pixels.size(); ++i) ASSERT_THAT(cut.pixels[i], Looks(usual.pixels[i]));
        EXPECT_NEAR(TheGraphics().PixelsFilled(), filled - saved, 4);
        renderer.Object().Destroy();
    }

    // Baked: how round the coin is, and the hole of the shock wave's ring, which must stay clear at every mipmap.
    const Sprite coin = TheSprites().Named("coin"), ring = TheSprites().Named("shock-ring");
    for (const float cut : coin->cuts[0]) EXPECT_GT(cut, coin.Size().x / 10);
    EXPECT_GT(ring->hollow[2], ring.Size().x / 5);
    EXPECT_LT(ring->hollow[2], ring->hollow[0]);
    EXPECT_LT(ring->hollow[0], ring.Size().x * 0.55f / 2);
}

TEST_F(GraphicsTest, ALaterCameraThatFillsTheScreenWithSomethingOpaqueHidesTheCamerasBeforeIt) {
    constexpr double screen = 200 * 100, square = 20 * 20;
    Make("{name: Over, with: {Camera: {depth: 1, cullingMask: [UI]}}}");
    ShowSquare(red);
    SpriteRenderer& cover = ShowSquare(white);
    cover.Object().SetLayer(1);
    cover.Object().SetLocalScale(10);
    EXPECT_THAT(At(0, 0), Looks(white));
    EXPECT_EQ(TheGraphics().PixelsFilled(), screen);
    cover.color.a = 0.5f;
    EXPECT_THAT(At(0, 0), Looks((Pixel{255, 128, 128, 255})));
    EXPECT_EQ(TheGraphics().PixelsFilled(), 2 * screen + square);
}

// Where an opaque square is drawn over the opaque backdrop, by the world's camera or the interface's, the backdrop is
// left out, and the rest of it still shows its own texels.
TEST_F(GraphicsTest, WhatOpaqueRectanglesHideOfAnOpaqueBackdropIsNotDrawn) {
    constexpr double screen = 200 * 100, square = 40 * 40;
    Make("{name: Over, with: {Camera: {depth: 1, cullingMask: [UI]}}}");
    ShowStripes();
    const Picture alone = TheGraphics().CaptureScreen();
    ASSERT_EQ(TheGraphics().PixelsFilled(), screen);

    SpriteRenderer& world = ShowWorldSquare();
    ShowBadge();
    const Picture both = TheGraphics().CaptureScreen();
    EXPECT_NEAR(TheGraphics().PixelsFilled(), screen, 1);
    const auto inside = [](int x, int y, Vec2 centre) {
        return std::abs(x + 0.5f - (100 + centre.x * 10)) < 20 && std::abs(y + 0.5f - (50 - centre.y * 10)) < 20;
    };
    int shown = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const Pixel wanted = inside(x, y, {-4.53f, 1.07f}) ? red
                                 : inside(x, y, {3.3f, -2.6f}) ? green
                                                               : alone.At(x, y);
            const Pixel seen = both.At(x, y);
            shown += std::abs(seen.r - wanted.r) + std::abs(seen.g - wanted.g) + std::abs(seen.b - wanted.b) <= 2;
        }
    EXPECT_EQ(shown, 200 * 100);

    world.color.a = 0.5f;
    TheGraphics().CaptureScreen();
    EXPECT_NEAR(TheGraphics().PixelsFilled(), screen + square, 1);
}

// The world's sky and a red square; over them a shade, a green badge and a white flash in the interface.
TEST_F(GraphicsTest, APlainShadeOverTheWholeScreenIsLaidIntoTheColoursBeneathItAndNotDrawn) {
    constexpr double screen = 200 * 100, square = 20 * 20;
    Make("{name: Over, with: {Camera: {depth: 1, cullingMask: [UI]}}}");
    SceneObject& canvas = Make("{name: Canvas, like: widgets/Canvas}");
    ShowSquare(red);
    Make("{name: Dim, like: widgets/Shade}", &canvas);
    Make("{name: Badge, rect: {size: [40, 40]}, with: {Image: {color: '#00FF0080'}}}", &canvas);
    Make("{name: Flash, rect: {stretch: both}, with: {Image: {color: '#FFFFFF60'}}}", &canvas);
    const auto over = [](Color above, Pixel below) {
        const auto mix = [&](float top, std::uint8_t under) {
            return static_cast<std::uint8_t>(std::lround(top * above.a * 255 + under * (1 - above.a)));
        };
        return Pixel{mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), 255};
    };
    const Color dim = *Color::Parse("#24102099"), badge = *Color::Parse("#00FF0080"),
                flash = *Color::Parse("#FFFFFF60");
    const auto seen = [&](Pixel world, bool underBadge) {
        const Pixel dimmed = over(dim, world);
        return over(flash, underBadge ? over(badge, dimmed) : dimmed);
    };
    const auto looksRight = [&] {
        EXPECT_THAT(At(0, 0), Looks(seen(red, true)));
        EXPECT_THAT(At(-0.8f, 0.8f), Looks(seen(red, false)));
        EXPECT_THAT(At(6, 3), Looks(seen(sky, false)));
    };

    looksRight();
    EXPECT_LT(TheGraphics().PixelsFilled(), screen + 2 * square);

    // A shockwave bends what lies beneath a shade, so there both shades are drawn.
    PostEffect& post = camera.Object().Add<PostEffect>();
    post.effect = {.time = 1, .center = {0.5f, 0.5f}};
    looksRight();
    EXPECT_GT(TheGraphics().PixelsFilled(), 3 * screen + square);
}

// A fading cover: a plain ground under a picture that hides it, both in a group whose alpha fades, over the world's sky
// and a red square. A picture without holes takes the ground into its own colours, so that the world's square is
// drawn as it is, rather than tinted by the ground; one with a hole leaves the ground to the world.
TEST_F(GraphicsTest, APictureWithoutHolesOverAShadeTakesTheShadeAndLeavesTheWorldUntinted) {
    constexpr double screen = 200 * 100, square = 20 * 20;
    constexpr Pixel painted{40, 200, 90, 255};
    Make("{name: Over, with: {Camera: {depth: 1, cullingMask: [UI]}}}");
    SceneObject& canvas = Make("{name: Canvas, like: widgets/Canvas}");
    ShowSquare(red);
    SceneObject& cover = Make(
        "{name: Cover, rect: {stretch: both}, with: {CanvasGroup: {alpha: 0.6}, Image: {color: '#2B1B3D'}}}", &canvas);
    Image& picture =
        Make("{name: Picture, rect: {stretch: both}, with: {Image: {keepAspect: true, covers: true}}}", &cover)
            .Need<Image>();
    const auto over = [](Pixel above, float alpha, Pixel below) {
        const auto mix = [&](std::uint8_t top, std::uint8_t under) {
            return static_cast<std::uint8_t>(std::lround(top * alpha + under * (1 - alpha)));
        };
        return Pixel{mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), 255};
    };
    const Pixel ground{0x2B, 0x1B, 0x3D, 255};
    const auto seen = [&](Pixel world) { return over(painted, 0.6f, over(ground, 0.6f, world)); };
    for (const bool holeless : {true, false}) {
        SCOPED_TRACE(holeless);
        Picture texels({8, 8}, painted);
        if (!holeless) texels.At(0, 0) = Pixel{};  // Off the screen, which shows the picture's middle.
        picture.SetSprite(Sprite::FromPicture(texels, 1));
        EXPECT_THAT(At(0, 0), Looks(seen(red)));
        EXPECT_THAT(At(6, 3), Looks(seen(sky)));
        EXPECT_EQ(TheGraphics().PixelsFilled(), 2 * screen + square);
        EXPECT_EQ(TheGraphics().PixelsTinted(), holeless ? screen : screen + square);
    }
}

// A software renderer spends most of a textured pixel's cost on reading the texture, so a shape without one, such as
// a fill or a clear that a dusk turns into a shape, reads none.
TEST_F(GraphicsTest, AShapeWithoutTextureIsFilledWithoutReadingOne) {
    constexpr double screen = 200 * 100, square = 20 * 20, badge = 10 * 10;
    Make("{name: Over, with: {Camera: {depth: 1, cullingMask: [UI]}}}");
    SceneObject& canvas = Make("{name: Canvas, like: widgets/Canvas}");
    ShowSquare(red);
    Make("{name: Badge, rect: {size: [45, 45]}, with: {Image: {color: '#00FF0080'}}}", &canvas);
    EXPECT_THAT(At(0, 0), Looks((Pixel{127, 128, 0, 255})));
    EXPECT_THAT(At(0.8f, 0.8f), Looks(red));
    EXPECT_EQ(TheGraphics().PixelsFilled(), screen + square + badge);
    EXPECT_EQ(TheGraphics().PixelsSampled(), square);
}

int MostApart(const Picture& a, const Picture& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a})
            most = std::max(most, std::abs(a.pixels[i].*channel - b.pixels[i].*channel));
    return most;
}

// A scene in the world and a badge over a shade in the interface.
TEST_F(GraphicsTest, WhatStandsStillUnderAHoldingShadeIsShownAsOnePictureAndWhatMovesIsNot) {
    Make("{name: Over, with: {Camera: {depth: 1, cullingMask: [UI]}}}");
    SceneObject& canvas = Make("{name: Canvas, like: widgets/Canvas}");
    SpriteRenderer& scene = Show(Quarters());
    scene.Object().SetLocalScale(3);
    Image& shade = Make("{name: Dim, like: widgets/Shade}", &canvas).Need<Image>();
    SceneObject& badge = Make("{name: Badge, rect: {size: [200, 200]}, with: {Image: {color: '#00FF0088'}}}", &canvas);
    const auto shown = [&](bool holds) {
        shade.holdsBeneath = holds;
        Picture picture = TheGraphics().CaptureScreen();
        return std::pair(std::move(picture), TheGraphics().PixelsFilled());
    };
    const auto [plain, plainPixels] = shown(false);

    // The first two frames do not know yet that nothing moves, so they lay the shade into the colours beneath as if
    // nothing were held, as while a shade fades. The third draws as usual too, and keeps a copy of the picture on its
    // way; the fourth only shows it.
    const auto [first, firstPixels] = shown(true);
    EXPECT_NEAR(firstPixels, plainPixels, 1);
    EXPECT_LE(MostApart(first, plain), 2);
    const double held[] = {firstPixels, shown(true).second, shown(true).second, shown(true).second};
    EXPECT_NEAR(held[1], plainPixels, 1);
    EXPECT_NEAR(held[2], plainPixels, 1);
    EXPECT_LT(held[3], plainPixels - 1000);
    EXPECT_LE(MostApart(shown(true).first, plain), 2);

    badge.Need<RectTransform>().SetAnchoredPosition({30, 0});
    EXPECT_NEAR(shown(true).second, held[3], 1);
    const Picture overMoved = shown(true).first;
    EXPECT_LE(MostApart(overMoved, shown(false).first), 2);
    EXPECT_GT(MostApart(overMoved, plain), 100);

    for (const auto& change : std::initializer_list<std::function<void()>>{[&] {
                                                                               scene.Object().SetPosition({2, 1});
                                                                           },
                                                                           [&] { shade.SetAlpha(0.3f); }}) {
        shown(true);
        shown(true);
        change();
        std::vector<Picture> frames;
        for (int i = 0; i < 3; ++i) frames.push_back(shown(true).first);
        const Picture wanted = shown(false).first;
        for (const Picture& frame : frames) EXPECT_LE(MostApart(frame, wanted), 2);
    }
}

// A still scene under a holding shade: a backdrop and a sprite in the world, and an opaque badge in the interface
// beneath the shade.
TEST_F(GraphicsTest, WhatOpaqueRectanglesBeneathAHoldHideIsLeftOutOfTheFrameThatKeepsThePicture) {
    Make("{name: Over, with: {Camera: {depth: 1, cullingMask: [UI]}}}");
    ShowStripes();
    Show(Quarters()).Object().SetLocalScale(3);
    ShowBadge();
    SceneObject& canvas = Make("{name: Canvas, like: widgets/Canvas}");
    Image& shade = Make("{name: Dim, like: widgets/Shade}", &canvas).Need<Image>();
    const auto shown = [&](bool holds) {
        shade.holdsBeneath = holds;
        Picture picture = TheGraphics().CaptureScreen();
        return std::pair(std::move(picture), TheGraphics().PixelsFilled());
    };
    const auto [plain, plainPixels] = shown(false);

    // The third frame keeps the picture on its way, and what the badge hides is in it, so it is left out all the same.
    for (int frame = 0; frame < 5; ++frame) {
        SCOPED_TRACE(frame);
        const auto [picture, pixels] = shown(true);
        EXPECT_LE(MostApart(picture, plain), 2);
        if (frame < 3) {
            EXPECT_NEAR(pixels, plainPixels, 1);
        } else {
            EXPECT_LT(pixels, plainPixels - 1000);
        }
    }
}

// Beneath a holding shade, layers over all the screen and two wheels that turn, one of them cut by the screen's edge
// into more or fewer corners as it turns.
TEST_F(GraphicsTest, WhatChangesOnlyInSmallPartsUnderAHoldingShadeIsMendedThereInTheHeldPicture) {
    Make("{name: Over, with: {Camera: {depth: 1, cullingMask: [UI]}}}");
    SceneObject& canvas = Make("{name: Canvas, like: widgets/Canvas}");
    for (const Vec2 at : {Vec2(-4, 3), Vec2(3, -2), Vec2(0, 0)}) Show(Quarters(), at).Object().SetLocalScale(10);
    SpriteRenderer &wheel = Show(Quarters(), {-6, -2}), &edge = Show(Quarters(), {9.6f, 4.4f});
    Image& shade = Make("{name: Dim, like: widgets/Shade}", &canvas).Need<Image>();
    Make("{name: Badge, rect: {size: [200, 200]}, with: {Image: {color: '#00FF0088'}}}", &canvas);
    const auto frames = [&](bool holds) {
        shade.holdsBeneath = holds;
        std::vector<std::pair<Picture, double>> shown;
        for (int turn = 0; turn < 6; ++turn) {
            wheel.Object().SetAngle(turn * 11.f);
            edge.Object().SetAngle(turn * -17.f);
            Picture picture = TheGraphics().CaptureScreen();
            shown.emplace_back(std::move(picture), TheGraphics().PixelsFilled());
        }
        return shown;
    };
    const auto plain = frames(false), held = frames(true);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(MostApart(held[i].first, plain[i].first), 2);
        // The first three frames draw as usual, and the third keeps the picture.
        if (i >= 3) {
            EXPECT_LT(held[i].second, plain[i].second / 2);
        }
    }
}

// Layers over all of the world, under a cover in the interface that hides them for a while and then fades.
TEST_F(GraphicsTest, WhatACoverHidesIsKeptAsOnePictureWhileItHidesItAndShownSoWhileItFades) {
    Make("{name: Over, with: {Camera: {depth: 1, cullingMask: [UI]}}}");
    SceneObject& canvas = Make("{name: Canvas, like: widgets/Canvas}");
    for (const Vec2 at : {Vec2(-4, 3), Vec2(3, -2), Vec2(0, 0)}) Show(Quarters(), at).Object().SetLocalScale(10);
    Image& cover =
        Make("{name: Cover, like: widgets/Screen, with: {Image: {color: '#2B1B3D'}}}", &canvas).Need<Image>();
    const auto shown = [&](bool holds, float alpha) {
        cover.holdsUnder = holds;
        cover.SetAlpha(alpha);
        Picture picture = TheGraphics().CaptureScreen();
        return std::pair(std::move(picture), TheGraphics().PixelsFilled());
    };
    const auto [hidden, coverPixels] = shown(false, 1);
    const auto [faded, plainPixels] = shown(false, 0.5f);

    // Two frames find that nothing beneath moves, and then its picture is drawn a band of rows a frame, so that no
    // frame draws much of what it hides.
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        const auto [picture, pixels] = shown(true, 1);
        EXPECT_LE(MostApart(picture, hidden), 2);
        EXPECT_LT(pixels, coverPixels + (plainPixels - coverPixels) / 2);
    }
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        const auto [picture, pixels] = shown(true, 0.5f);
        EXPECT_LE(MostApart(picture, faded), 2);
        EXPECT_LT(pixels, plainPixels / 2);
    }
}

TEST_F(GraphicsTest, CamerasStackByDepthAndEachCapturesOnlyItsOwnLayers) {
    Make("{name: Over, with: {Camera: {depth: 1, cullingMask: [UI]}}}");
    Make("{name: Under, with: {Camera: {depth: -1, background: '#FFF'}}}");
    ShowSquare(green).Object().SetLayer(1);
    ShowSquare(red);
    EXPECT_THAT(At(0, 0), Looks(green));
    EXPECT_THAT(At(5, 0), Looks(sky));
    camera.SetEnabled(false);
    EXPECT_THAT(camera.Capture().At(100, 50), Looks(red));
}

TEST_F(GraphicsTest, TheShockwaveChangesARingAndLeavesNothingBehind) {
    Show(Quarters()).Object().SetLocalScale(10);
    const Picture plain = TheGraphics().CaptureScreen();
    PostEffect& post = camera.Object().Add<PostEffect>();
    post.effect = {.time = 0.2f, .center = {0.25f, 0.75f}};
    const Picture bent = TheGraphics().CaptureScreen();
    EXPECT_NE(bent.At(68, 25), plain.At(68, 25));
    EXPECT_EQ(bent.At(50, 25), plain.At(50, 25));
    EXPECT_EQ(bent.At(68, 75), plain.At(68, 75));
    post.effect.time = 1;
    EXPECT_TRUE(TheGraphics().CaptureScreen().pixels == plain.pixels);

    post.SetEnabled(false);
    TheGraphics().CaptureScreen();
    TheGraphics().CaptureScreen();
    EXPECT_EQ(TheGraphics().TextureBytes(), 20 * 20 * 4 + 200 * 100 * 4);  // The sprite's, and the last capture's
}

/// What a shockwave makes of `plain`: each pixel shows the picture read nearer the crest of the ring, between its
/// pixels as a texture is, and lit by how much it is bent there.
Picture BentAsALens(const Picture& plain, const PostEffect::Inputs& ring) {
    using Ring = ShockwaveRing;
    const int width = plain.size.width, height = plain.size.height;
    const auto size = Vec2(plain.size.width, plain.size.height);
    const auto texel = [&](int x, int y) {
        return plain.At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
    };
    Picture bent(plain.size);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Vec2 point(x + 0.5f, size.y - y - 0.5f), offset = point - ring.center * size;
            const float radius = std::max(glm::length(offset), Ring::least * size.y);
            const float across = std::clamp((radius / size.y - ring.time * Ring::reach) / Ring::halfWidth, -1.f, 1.f);
            const float strength =
                (1 - across * across) * (1 - across * across) * std::max(1 - ring.time * ring.time, 0.f);
            const Vec2 from = point - offset / radius * across * strength * Ring::bend * size.y;
            const Vec2 at(from.x - 0.5f, size.y - from.y - 0.5f), low = glm::floor(at), share = at - low;
            const int left = static_cast<int>(low.x), top = static_cast<int>(low.y);
            const auto read = [&](std::uint8_t Pixel::*channel) {
                const auto along = [&](int row) {
                    return glm::mix<float>(texel(left, row).*channel, texel(left + 1, row).*channel, share.x);
                };
                return glm::mix(along(top), along(top + 1), share.y) / UINT8_MAX;
            };
            const float lit = strength * Ring::gleam * read(&Pixel::a);
            const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * UINT8_MAX + 0.5f); };
            bent.At(x, y) = {byte(read(&Pixel::r) + lit), byte(read(&Pixel::g) + lit), byte(read(&Pixel::b) + lit),
                             byte(read(&Pixel::a))};
        }
    return bent;
}

// Outside its ring the picture stays as it is, so only the ring is drawn, over what the camera drew there as usual.
TEST_F(GraphicsTest, AShockwaveDrawsOnlyItsRingAndBendsAsItWouldOverTheWholeScreen) {
    static OffscreenContext& window = *new OffscreenContext({200, 100});  // It must outlive every test.
    TheGraphics().UseWindow(window);
    constexpr double screen = 200 * 100;
    Picture stripes({240, 120});
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x)
            stripes.At(x, y) = {static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 7), 90, 255};
    SpriteRenderer& scene = Show(Sprite::FromPicture(stripes, 10));
    PostEffect& post = camera.Object().Add<PostEffect>();
    const auto inWindow = [&] {
        Picture shown;
        TheGraphics().CaptureWhenShown(camera, false, [&](Picture picture, auto) { shown = std::move(picture); });
        TheGraphics().DrawScreen();
        return shown;
    };

    const PostEffect::Inputs rings[] = {{0.05f, {0.5f, 0.5f}},
                                        {0.3f, {0.1f, 0.9f}},
                                        {0.6f, {0.95f, 0.2f}},
                                        {0.9f, {0.5f, 0.5f}},
                                        {0.5f, {0.5f, -0.2f}}};
    for (const PostEffect::Inputs& ring : rings) {
        SCOPED_TRACE(fmt::format("at {} around ({}, {})", ring.time, ring.center.x, ring.center.y));
        // What an earlier ring copied is of another picture.
        scene.Object().SetPosition(scene.Object().Position() + Vec2(0.7f, -0.4f) * ring.time);
        camera.background = Color::black;
        post.SetEnabled(false);
        const Picture plain = TheGraphics().CaptureScreen();
        const double plainPixels = TheGraphics().PixelsFilled();
        post.SetEnabled(true);
        post.effect = ring;
        const Picture bent = TheGraphics().CaptureScreen();
        EXPECT_LT(TheGraphics().PixelsFilled(), plainPixels + 0.75 * screen);
        EXPECT_GT(MostApart(bent, plain), 20);
        EXPECT_LE(MostApart(bent, BentAsALens(plain, ring)), 2);
        EXPECT_LE(MostApart(inWindow(), bent), 2);
        // Without a background the camera's picture is bent apart from what lies beneath it, over the whole screen.
        camera.background.reset();
        EXPECT_LE(MostApart(TheGraphics().CaptureScreen(), bent), 2);
    }
}

// A ring reads what its camera drew, so what that camera's own opaque square hides of the backdrop is left out; what
// the interface's badge hides is drawn, since the badge comes only after the ring has read the picture.
TEST_F(GraphicsTest, UnderAShockwaveWhatItsCamerasOpaqueRectanglesHideIsStillLeftOut) {
    constexpr double screen = 200 * 100, square = 40 * 40;
    Make("{name: Over, with: {Camera: {depth: 1, cullingMask: [UI]}}}");
    ShowStripes();
    ShowWorldSquare();
    ShowBadge();
    PostEffect& post = camera.Object().Add<PostEffect>();
    // Across both squares.
    post.effect = {.time = 0.5f, .center = {0.5f, 0.5f}};
    const double ring = ShockwaveRing::Of({200, 100}, post.effect.center, post.effect.time).pixels;
    camera.background = Color::black;
    const Picture bent = TheGraphics().CaptureScreen();
    EXPECT_NEAR(TheGraphics().PixelsFilled(), screen + square + ring, 1);
    // Bent whole, over what it drew apart, with all of the backdrop.
    camera.background.reset();
    const Picture whole = TheGraphics().CaptureScreen();
    EXPECT_GT(TheGraphics().PixelsFilled(), 2 * screen);
    EXPECT_LE(MostApart(bent, whole), 2);
}

/// The textures that have been deleted but that a framebuffer still holds, which the driver keeps whole.
int TexturesKeptAfterDeletion() {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    int kept = 0;
    for (GLuint name = 1; name < 64; ++name) {
        if (!glIsFramebuffer(name)) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, name);
        GLint type = GL_NONE, texture = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
        if (type == GL_TEXTURE)
            glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                                  GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &texture);
        if (type == GL_TEXTURE && !glIsTexture(static_cast<GLuint>(texture))) ++kept;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return kept;
}

// A shockwave's copy of the screen and a held picture are as large as the screen, and go once they are not needed.
TEST_F(GraphicsTest, APictureThatAShockwaveOrAHoldDrewIntoIsFreedOnceTheyAreOver) {
    static OffscreenContext& window = *new OffscreenContext({200, 100});  // It must outlive every test.
    TheGraphics().UseWindow(window);
    Make("{name: Over, with: {Camera: {depth: 1, cullingMask: [UI]}}}");
    SceneObject& canvas = Make("{name: Canvas, like: widgets/Canvas}");
    Show(Quarters()).Object().SetLocalScale(3);
    Image& shade = Make("{name: Dim, like: widgets/Shade}", &canvas).Need<Image>();
    PostEffect& post = camera.Object().Add<PostEffect>();
    post.effect = {.time = 0.3f, .center = {0.5f, 0.5f}};
    post.SetEnabled(false);
    TheGraphics().DrawScreen();

    const std::pair<const char*, std::function<void(bool)>> uses[] = {
        {"shockwave", [&](bool on) { post.SetEnabled(on); }},
        {"hold", [&](bool on) { shade.holdsBeneath = on; }},
    };
    for (const auto& [name, use] : uses) {
        SCOPED_TRACE(name);
        const int loaded = TheGraphics().LoadedTextures();
        use(true);
        for (int i = 0; i < 3; ++i) TheGraphics().DrawScreen();
        EXPECT_EQ(TheGraphics().LoadedTextures(), loaded + 1);
        use(false);
        for (int i = 0; i < 2; ++i) TheGraphics().DrawScreen();
        EXPECT_EQ(TheGraphics().LoadedTextures(), loaded);
        EXPECT_EQ(TexturesKeptAfterDeletion(), 0);
    }
}

TEST_F(GraphicsTest, WhatWasDrawnIntoATextureCanBeShownAsASprite) {
    SpriteRenderer& renderer = Show(Quarters());
    const std::shared_ptr<Texture> target = Texture::CreateTarget({100, 100});
    TheGraphics().DrawInto(*target, camera);
    const Rect area = Rect::Around({0, 0}, {40, 40});
    renderer.sprite = Sprite({.texture = target, .bounds = area, .ink = area, .uv = {{0, 1}, {1, 0}}});
    EXPECT_THAT(At(-2, 2), Looks(red));
    EXPECT_THAT(At(-2, -2), Looks(blue));
}

TEST_F(GraphicsTest, GlyphsComeOutWhiteOfTheirCoverageFromAByteAPixel) {
    // An odd width, so that rows of single bytes do not line up on words.
    const PixelSize size{21, 20};
    const std::shared_ptr<Texture> page = Texture::CreateCoverage(size);
    std::vector<std::uint8_t> coverage;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) coverage.push_back(x < 10 ? 255 : x < 11 ? 0 : 128);
    page->WriteCoverage(0, 0, size, coverage);
    const Rect area{{-1.05f, -1}, {1.05f, 1}};
    Show(Sprite({.texture = page, .bounds = area, .ink = area, .uv = {{0, 1}, {1, 0}}}));

    for (const float y : {0.9f, -0.9f}) {
        EXPECT_THAT(At(-0.5f, y), Looks(white));
        EXPECT_THAT(At(0.6f, y), Looks(Pixel{128, 128, 179, 255}));
    }
    EXPECT_EQ(TheGraphics().TextureBytes(), 21 * 20 + 200 * 100 * 4);  // With the screen that was captured
}

namespace {

/// A glyph's picture in ink, and under it the same again lower down: as two quads, or as one that echoes.
class InkLayers : public Renderer {
public:
    InkLayers(std::shared_ptr<Texture> page, bool echoes) : page(std::move(page)), echoes(echoes) {}

    void Draw(DrawList& list) override {
        const Rect area{{0.13f, -1.07f}, {2.13f, 2.43f}}, uv{{0, 22 / 40.f}, {1, 8 / 40.f}};
        const Color ink{0.23f, 0.11f, 0.2f, 0.8f};
        if (!echoes) {
            list.Quad(page.get(), {}, area.Moved({0, -drop}), uv, {ink});
            list.Quad(page.get(), {}, area, uv, {ink});
            return;
        }
        const float down = 6 / 40.f;  // The drop, in the texture's rows.
        list.Quad(page.get(), {}, {area.min - Vec2(0, drop), area.max}, {uv.min + Vec2(0, down), uv.max},
                  {.color = ink, .echo = down, .echoSpan = {8.5f / 40, 21.5f / 40}});
    }

private:
    static constexpr float drop = 1.5f;
    std::shared_ptr<Texture> page;
    bool echoes;
};

}  // namespace

// The picture takes rows 8 to 21 of its page, clear at its edges, with others close above and below it, as in an
// atlas of glyphs; its drop is less than its height, so that the two layers overlap.
TEST_F(GraphicsTest, AnEchoLaysTheSameInkAsTwoLayersAndReadsNothingBeyondItsPicture) {
    const PixelSize size{8, 40};
    const std::shared_ptr<Texture> page = Texture::CreateCoverage(size);
    std::vector<std::uint8_t> coverage;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            coverage.push_back(y < 7 || y > 22 ? 255 : y > 8 && y < 21 && x > 0 && x < 7 ? 30 + 17 * (y - 9) : 0);
    page->WriteCoverage(0, 0, size, coverage);

    auto& layers = TheWorld().Create("Layers").Add<InkLayers>(page, false);
    const Picture wanted = TheGraphics().CaptureScreen();
    EXPECT_EQ(TheGraphics().DrawCalls(), 1);
    layers.Object().SetActive(false);
    TheWorld().Create("Echo").Add<InkLayers>(page, true);
    const Picture drawn = TheGraphics().CaptureScreen();
    EXPECT_EQ(TheGraphics().DrawCalls(), 1);

    int inked = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            ASSERT_THAT(drawn.At(x, y), Looks(wanted.At(x, y))) << x << ", " << y;
            inked += wanted.At(x, y) != sky;
        }
    EXPECT_GT(inked, 200);
}

TEST_F(GraphicsTest, AnAtlasIsLoadedWhenItIsDrawnAndDroppedForASceneThatDoesNotShowIt) {
    const Sprite crate = TheSprites().Named("crate-farm");
    const Picture source = ReadAtlasPixels(crate);
    App().SetScreenSize({source.size.width, source.size.height});
    camera.orthographicSize = crate->ink.Extents().y;
    camera.background = Color::clear;
    Show(crate, -crate->ink.Center());
    Frames();
    EXPECT_EQ(TheGraphics().LoadedTextures(), 0);
    EXPECT_TRUE(camera.Capture().pixels == source.pixels);

    const int loaded = TheGraphics().LoadedTextures();
    App().TellServices(&Service::OnSceneUnloaded);
    camera.Object().Translate({100, 0});
    camera.Capture();
    EXPECT_EQ(TheGraphics().LoadedTextures(), loaded - 1);
    camera.Object().Translate({-100, 0});
    EXPECT_TRUE(camera.Capture().pixels == source.pixels);
}

TEST_F(GraphicsTest, AnAtlasGetsMipmapsOnlyOnceItIsDrawnShrunkAndThenLooksAsIfItHadThemAllAlong) {
    const Sprite crate = TheSprites().Named("crate-farm");
    const Texture& atlas = *crate->texture;
    const std::size_t page = static_cast<std::size_t>(atlas.Size().width) * atlas.Size().height * 4;
    const PixelSize screen = ReadAtlasPixels(crate).size;
    const std::size_t capture = static_cast<std::size_t>(screen.width) * screen.height * 4;
    App().SetScreenSize({screen.width, screen.height});
    camera.orthographicSize = crate->ink.Extents().y;
    SpriteRenderer& renderer = Show(crate, -crate->ink.Center());
    const auto shrunk = [&] {
        renderer.Object().SetLocalScale(0.2f);
        return camera.Capture();
    };

    camera.Capture();
    EXPECT_EQ(TheGraphics().TextureLevels(atlas), 1);
    EXPECT_EQ(TheGraphics().TextureBytes(), page + capture);
    const Picture afterAWhole = shrunk();
    EXPECT_EQ(TheGraphics().TextureLevels(atlas), 3);
    EXPECT_EQ(TheGraphics().TextureBytes(), page + page / 4 + page / 16 + capture);

    TheGraphics().DropAtlas(atlas);
    EXPECT_TRUE(shrunk().pixels == afterAWhole.pixels);
}

TEST_F(GraphicsTest, AnAtlasThatTheLoadingSceneDrewLastTimeIsKeptWhenTheOldSceneLetsItGo) {
    const Sprite crate = TheSprites().Named("crate-farm");
    const TemporaryFolder folder;
    TheGraphics().KeepRecordIn(folder.Write("draws", "next atlas " + crate->texture->AtlasPath() + "\n"));
    TheScenes().SetNames({"here", "next", "other"});
    Show(crate);
    camera.Capture();
    const int loaded = TheGraphics().LoadedTextures();

    TheGraphics().WillLoad(1);
    TheGraphics().DropAtlas(*crate->texture);
    EXPECT_EQ(TheGraphics().LoadedTextures(), loaded);
    TheGraphics().WillLoad(2);
    TheGraphics().DropAtlas(*crate->texture);
    EXPECT_EQ(TheGraphics().LoadedTextures(), loaded - 1);
}

TEST_F(GraphicsTest, TheComingScenesAtlasIsReadOnlyOnceTheLoaderHidesTheLeavingSceneWhichLetsItsOwnGo) {
    const Texture &leaving = *TheSprites().Named("crate-farm")->texture, &coming = *TheSprites().Named("logo")->texture;
    const TemporaryFolder folder;
    TheGraphics().KeepRecordIn(folder.Write("draws", "next atlas " + coming.AtlasPath() + "\n"));
    TheScenes().SetNames({"here", "next"});
    Make("{name: Over, with: {Camera: {depth: 1, cullingMask: [UI]}}}");
    Show(TheSprites().Named("crate-farm"));
    SpriteRenderer& loader = ShowSquare(white);
    loader.Object().SetLayer(1);
    loader.Object().SetLocalScale(10);
    const auto held = [](const Texture& atlas) { return TheGraphics().TextureLevels(atlas) > 0; };
    const auto showLoader = [&](float opacity) {
        loader.color.a = opacity;
        TheGraphics().DrawScreen();
    };

    showLoader(0.5f);
    showLoader(1);  // A picture that hides the world while nothing loads may go away again.
    EXPECT_TRUE(held(leaving));
    TheGraphics().WillLoad(1);
    for (int frame = 0; frame < 3; ++frame) showLoader(0.5f);
    EXPECT_TRUE(held(leaving));
    EXPECT_FALSE(held(coming));
    showLoader(1);
    EXPECT_FALSE(held(leaving));
    for (int frame = 0; frame < 30 && !held(coming); ++frame) TheGraphics().DrawScreen();
    EXPECT_TRUE(held(coming));
    EXPECT_FALSE(held(leaving));
}

// The driver lets the copy without mipmaps go only once the frame that last drew it is done.
TEST_F(GraphicsTest, AnAtlasThatTheComingSceneDrawsShrunkIsReadAgainInAFrameOfItsOwn) {
    const Sprite logo = TheSprites().Named("logo");
    const Texture &again = *logo->texture, &fresh = *TheSprites().Named("crate-farm")->texture;
    const TemporaryFolder folder;
    TheGraphics().KeepRecordIn(
        folder.Write("draws", "next shrunk " + again.AtlasPath() + "\nnext atlas " + fresh.AtlasPath() + "\n"));
    TheScenes().SetNames({"here", "next"});
    Make("{name: Over, with: {Camera: {depth: 1, cullingMask: [UI]}}}");
    SpriteRenderer& cover = ShowSquare(white);
    cover.Object().SetLayer(1);
    cover.Object().SetLocalScale(10);
    Show(logo).Object().SetLayer(1);
    TheGraphics().DrawScreen();
    ASSERT_EQ(TheGraphics().TextureLevels(again), 1);

    TheGraphics().WillLoad(1);
    int frame = 0;
    for (; frame < 30 && TheGraphics().TextureLevels(again) == 1; ++frame) TheGraphics().DrawScreen();
    EXPECT_EQ(TheGraphics().TextureLevels(again), 3);
    EXPECT_EQ(TheGraphics().TextureLevels(fresh), 0);
    for (; frame < 30 && TheGraphics().TextureLevels(fresh) == 0; ++frame) TheGraphics().DrawScreen();
    EXPECT_EQ(TheGraphics().TextureLevels(fresh), 1);
}

TEST_F(GraphicsTest, EverySpriteNameMeansOneSpriteAndAnUnknownOneIsBlamed) {
    for (const std::string& name : TheSprites().Names()) EXPECT_NO_THROW(TheSprites().Named(name));
    EXPECT_THAT([&] { Make("name: Odd\nwith: {SpriteRenderer: {sprite: nonesuch}}"); },
                testing::ThrowsMessage<ContentError>("test:2: unknown sprite nonesuch"));
}

TEST_F(GraphicsTest, ACaptureSurvivesAFileAndAFailedWriteSaysSo) {
    Show(Quarters()).Object().SetLocalScale(4);
    const Picture shot = camera.Capture();
    const std::string file = fmt::format("{}capture-{}", testing::TempDir(), getpid());
    ASSERT_TRUE(shot.SavePng(file));
    EXPECT_TRUE(Picture::Load(file).value().pixels == shot.pixels);
    ASSERT_TRUE(shot.SaveJpeg(file));
    EXPECT_THAT(Picture::Load(file).value().At(80, 30), Looks(red));
    EXPECT_FALSE(shot.SaveJpeg(file + "/below-a-file.jpg"));
    std::filesystem::remove(file);
    EXPECT_FALSE(Picture::Load(file));
}

// What is drawn offscreen, as in the bench and the tests, costs and looks as it would in a window's screen, which
// has eight bits a channel: the driver offers deeper screens first.
TEST(OffscreenContext, DrawsIntoEightBitsAChannelAsAWindowsScreenHas) {
    OffscreenContext screen({64, 36});
    screen.MakeCurrent();
    GLint bits[3]{};
    for (int channel = 0; const GLenum name : {GL_RED_BITS, GL_GREEN_BITS, GL_BLUE_BITS})
        glGetIntegerv(name, &bits[channel++]);
    screen.Release();
    EXPECT_THAT(bits, testing::Each(8));
}

}  // namespace
