/*
 * Covers the reward cards: their queue, their timing, what they print and how their backdrop is
 * drawn. A card is opened with UIRewardItemBase::Show, and the rewards in UIRewardEx's list follow
 * as each one closes, until RewardOver is sent and the hidden pages return. Tests therefore fill
 * the queue before closing the first card. The last three tests draw the same screen in two ways
 * and compare both the pictures and the number of pixels drawn.
 */
#include "actors/avatar/AvatarController.h"
#include "core/events/MsgType.h"
#include "core/rules/Costumes.h"
#include "core/rules/Economy.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "run/camera/UIWorldManager.h"
#include "screens/home/UIHome.h"
#include "screens/player/UIPlayer.h"
#include "screens/rewards/UIRewardController.h"
#include "screens/rewards/UIRewardEx.h"
#include "support/WardrobeTest.h"
#include "ui/effects/RayFan.h"
#include "ui/effects/ShadedFill.h"

namespace {

using enum ERewardType;

class RewardCards : public WardrobeTest {
protected:
    void Touch() { Tap(UI().rootTransform->Object()); }
    // The assignment replaces whatever was still queued, so nothing is carried over from an
    // earlier call.
    static void Queue(std::initializer_list<RewardData> rewards) { UIRewardEx::Instance()->rewardList = rewards; }
};

// The finger goes down once and is never lifted, yet it has to close three cards in turn. The
// costume's fragment is added beforehand because its card shows the count already saved.
TEST_F(RewardCards, AHeldTouchRunsThroughTheQueueAndThenThePagesComeBack) {
    const int& over = Count(MsgType::RewardOver);
    MyDebug::AddCostumeCount(1011, 1);
    Queue({{Stars, 50}, {Avatar, 1011}});
    UIRewardItemBase::Show(LevelUp, 0);
    Press({5, 5});

    for (const auto& [card, seconds] :
         {std::pair{"RewardLevelUp", 0.5f}, {"RewardStars", 0.5f}, {"RewardCostume", 1.05f}}) {
        // Each card is checked a tenth of a second before it is due to close, and must then go
        // within 0.2 s. A card that closed early or hung would fail at its own step. Both pages
        // stay hidden throughout, with no flicker between cards.
        Seconds(seconds - 0.1f);
        EXPECT_EQ(Card(), card);
        EXPECT_EQ(UIHome::Instance()->rootCanvasGroup->alpha, 0);
        EXPECT_EQ(UIPlayer::Instance()->rootCanvasGroup->alpha, 0);
        EXPECT_EQ(over, 0);
        RunUntil([&] { return Card() != card; }, 0.2f);
    }
    EXPECT_EQ(over, 1);
    EXPECT_EQ(UIHome::Instance()->rootCanvasGroup->alpha, 1);
    EXPECT_FALSE(Shows("Sparkle"));
}

TEST_F(RewardCards, AnythingButARewardIsTheChest) {
    for (const int type : {0, 7, -1}) EXPECT_EQ(UIRewardItemBase::GetRewardPrefab(ERewardType(type)), "RewardChest");
}

// All 730 coins are already in the save when the first card, worth 30, closes. The next card's 700
// must wait for their own flight, so the bar stops at 30 although the balance is higher.
TEST_F(RewardCards, TheCoinsThatFlyAreThoseOfTheCardThatClosed) {
    MyDebug::ChangeCoin(30 + 700, false);
    Queue({{Coin, 700}});
    UIRewardItemBase::Show(Coin, 30);
    Seconds(0.6f);
    Touch();
    Seconds(2.5f);
    EXPECT_EQ(TextOf("RewardCoin/Card/Amount"), "700");
    EXPECT_EQ(UIPlayer::Instance()->ShownCoins(), 30);
}

// The flight's sound tells whether coins were sent. It must stay silent in the first pass, with
// the bar inactive, and be heard once in the second.
TEST_F(RewardCards, CoinsFlyOnlyIntoAPlayerBarThatShows) {
    for (const bool isShown : {false, true}) {
        UIPlayer::Instance()->Object().SetActive(isShown);
        UIRewardItemBase::Show(Coin, 30);
        Seconds(0.6f);
        Touch();
        EXPECT_EQ(Heard("upgrade"), isShown ? 1 : 0);
    }
}

// At level 6 a gift is worth 150, so one of 300 is printed as 150 x2 with the first-gift note. The
// next gift, of 150, reuses the card and must drop both the note and the double sign. The level
// card splits the same worth into 140+10.
TEST_F(RewardCards, TheGiftAndTheLevelShowWhatAGiftIsWorth) {
    Data().level = 6;
    ASSERT_EQ(MyDebug::GetGiftCoinNum(), 150);
    Queue({{Gift, 150}, {LevelUp, 0}});
    UIRewardItemBase& gift = UIRewardItemBase::Show(Gift, 300);
    EXPECT_EQ(TextOf("RewardGift/Card/Amount"), "150<size=12> </size><color=white>x2");
    EXPECT_TRUE(Shows("I18_reward_firstgift"));

    gift.DoNext();
    EXPECT_EQ(TextOf("RewardGift/Card/Amount"), "150");
    EXPECT_FALSE(Shows("I18_reward_firstgift") || Shows("RewardGift/Card/Double"));

    gift.DoNext();
    EXPECT_EQ(TextOf("Worth/Base") + TextOf("Worth/Bonus"), "140+10");
}

TEST_F(RewardCards, AHeroIsRevealedByOneTouchAndClosedByAnother) {
    UIRewardItemBase::Show(Character, 2);
    EXPECT_EQ(TextOf("RewardCharacter/Name"), "Clover");
    Image& portrait = Element("RewardCharacter/Portrait").Need<Image>();
    // Each pass touches twice. The touch at 0.3 s comes too early and changes nothing: the card
    // stays, with flat ink in the first pass and without it in the second. The one 0.4 s later
    // counts, revealing the hero in the first pass and closing the card in the second.
    for (const float flatInk : {1, 0}) {
        Seconds(0.3f);
        Touch();
        EXPECT_EQ(Card(), "RewardCharacter");
        EXPECT_EQ(portrait.GetMaterial()->flashAmount, flatInk);
        EXPECT_EQ(portrait.GetMaterial()->flashColor, *Color::Parse("#3A1C32"));
        Seconds(0.4f);
        Touch();
    }
    EXPECT_EQ(Heard("cheer"), 1);
    EXPECT_EQ(Card(), "");
    EXPECT_FALSE(UIWorldManager::Instance().confettiEmitter->IsActive());
}

// The rows depend on their order, since piece 1012 comes twice and its second fragment takes it
// from 1/2 to 2/2. Piece 1013 gets a fragment beforehand, so that the first one of 1012 completes
// the set.
TEST_F(RewardCards, ACostumeCountsItsNewFragment) {
    const struct {
        int piece;
        std::string headline, before, after, comment;
        bool isFull;
    } cases[] = {{1011, "New costume!", "0/2", "1/2", "", false},
                 {1012, "New costume!", "0/2", "1/2", "Set complete! Its bonus is yours.", false},
                 {1012, "Costume fragment!", "1/2", "2/2", "All fragments found!", true}};
    const Color filled = *Color::Parse("#6BD63A");
    MyDebug::AddCostumeCount(1013, 1);
    for (const auto& [piece, headline, before, after, comment, isFull] : cases) {
        MyDebug::AddCostumeCount(piece, 1);
        UIRewardItemBase::Show(Avatar, piece);
        Seconds(1);
        EXPECT_EQ(TextOf("RewardCostume/Headline"), headline);
        // After one second the card still shows the old count without a comment. A tenth of a
        // second later the new count and its comment are there, although the save held them before
        // the card opened.
        EXPECT_EQ(TextOf("Count/Number") + TextOf("Count/Comment"), before);
        Seconds(0.1f);
        EXPECT_EQ(TextOf("Count/Number") + TextOf("Count/Comment"), after + comment);
        EXPECT_EQ(Element("Count/Plate").Need<Image>().GetColor() == filled, isFull);
        EXPECT_EQ(Element("Count/Tick").Need<Image>().GetColor() == filled, isFull);
        Touch();
    }
}

TEST_F(RewardCards, ACardWithoutItsCostumeCanBeClosed) {
    // Neither value has a costume to show. The touch comes at once, without the usual wait, so
    // such a card must not hold up the queue.
    for (const int missing : {0, 1021}) {
        UIRewardItemBase::Show(Avatar, missing);
        Touch();
        EXPECT_EQ(Card(), "");
    }
}

TEST_F(RewardCards, APreviewShowsOneRewardAtATime) {
    SceneObject& object = Template::Named("RewardPreview").Instantiate(&UI().rootTransform->Object());
    // The frame after the update lets the change take effect before the heroes are counted. A
    // second hero must replace the first, giving 1 and not 2, and a reward without a hero must
    // leave none behind.
    const auto heroesAfter = [&](ERewardType type, int param) {
        object.Need<UIRewardController>().UpdateView(type, param);
        Frames();
        return object.GetAllInChildren<AvatarController>().size();
    };
    EXPECT_EQ(heroesAfter(Character, 2), 1);
    EXPECT_EQ(heroesAfter(Character, 3), 1);
    EXPECT_FALSE(object.Find("Picture")->Need<Image>().IsEnabled());
    EXPECT_EQ(heroesAfter(LevelUp, 0), 0);
    EXPECT_EQ(heroesAfter(Coin, 250), 0);
    EXPECT_EQ(object.Find("Amount")->Need<Label>().Text(), "+250");
    EXPECT_FALSE(object.Find("Picture")->Need<Image>().IsEnabled());
}

// Drawn beam by beam, the turning rays look just as the whole sprite would, soft edges and crowded middle included.
TEST_F(RewardCards, TheRaysFillOnlyTheirBeamsAndLookAsTheWholeSpriteWould) {
    UIRewardItemBase::Show(Coin, 30);
    Seconds(0.6f);
    SceneObject& rays = Element("Sparkle/Rays");
    const Picture fan = TheGraphics().CaptureScreen();
    // The counter belongs to the latest capture, so it is read before the second one is taken.
    const double fanPixels = TheGraphics().PixelsFilled();

    // An object has one graphic, so the whole sprite is drawn by a child of the same size in its place.
    rays.Need<RayFan>().SetEnabled(false);
    SceneObject& child = TheWorld().Create("Whole", &rays);
    child.Add<RectTransform>().SetSize(rays.Need<RectTransform>().Size());
    Image& whole = child.Add<Image>();
    whole.SetSprite(TheSprites().Find("ui_rays"));
    whole.SetColor(rays.Need<RayFan>().GetColor());
    child.Need<RectTransform>().SetSize(rays.Need<RectTransform>().Size());
    const Picture sprite = TheGraphics().CaptureScreen();
    ASSERT_EQ(fan.size, sprite.size);
    // This is the largest difference found in any colour channel of any pixel. A limit of 2 allows
    // for rounding, while a missing or doubled beam would stand out far more.
    int most = 0;
    for (std::size_t i = 0; i < fan.pixels.size(); ++i)
        for (auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
            most = std::max(most, std::abs(fan.pixels[i].*channel - sprite.pixels[i].*channel));
    EXPECT_LE(most, 2);
    // The sprite covers the screen, of which the beams with their soft edges take two thirds.
    EXPECT_LT(fanPixels, TheGraphics().PixelsFilled() - 0.3 * fan.pixels.size());
}

// The backdrop's glows are shapes of colour alone over its fill, where sprites of them would be read pixel by pixel and
// blended over it; they look the same. Opaque, the backdrop is drawn without blending.
TEST_F(RewardCards, TheBackdropsGlowsLookAsTheirSpritesWould) {
    UIRewardItemBase::Show(Coin, 30);
    Seconds(0.6f);
    SceneObject& backdrop = Element("Sparkle");
    ShadedFill& fill = backdrop.Need<ShadedFill>();
    const Picture shapes = TheGraphics().CaptureScreen();
    const double blended = TheGraphics().PixelsBlended();

    // The exchange empties the fill's own list and keeps the glows for building the sprites.
    // Otherwise the second picture would contain each glow twice.
    const std::vector<ShadedFill::Glow> glows = std::exchange(fill.glows, {});
    for (std::size_t i = 0; i < glows.size(); ++i) {
        SceneObject& child = TheWorld().Create("Glow", &backdrop);
        // The index keeps the glows in their old order and beneath the children already there, so
        // they are blended in the same sequence as before.
        child.SetSiblingIndex(static_cast<int>(i));
        child.Add<RectTransform>().SetSize(glows[i].size);
        Image& sprite = child.Add<Image>();
        sprite.SetSprite(TheSprites().Find("ui_glow"));
        sprite.SetColor(glows[i].color);
    }
    const Picture sprites = TheGraphics().CaptureScreen();
    ASSERT_EQ(shapes.size, sprites.size);
    int most = 0;
    for (std::size_t i = 0; i < shapes.pixels.size(); ++i)
        for (auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
            most = std::max(most, std::abs(shapes.pixels[i].*channel - sprites.pixels[i].*channel));
    EXPECT_LE(most, 3);
    // The glows cover the screen: as sprites, they are blended over all of it once more.
    EXPECT_GT(TheGraphics().PixelsBlended(), blended + 0.9 * static_cast<double>(shapes.pixels.size()));
}

// A round glow fills only its ellipse: its sprite's clear corners are not drawn, which changes nothing that shows.
TEST_F(RewardCards, ARoundGlowFillsOnlyItsEllipse) {
    UIRewardItemBase::Show(Coin, 30);
    Seconds(0.6f);
    SceneObject& child = TheWorld().Create("Glow", &Element("Sparkle"));
    child.Add<RectTransform>().SetSize({420, 420});
    Image& glow = child.Add<Image>();
    glow.SetSprite(TheSprites().Find("ui_glow"));
    glow.SetColor(*Color::Parse("#FFF0B0B0"));
    // The same object is drawn both times and only this flag changes, so any difference in the
    // picture or the count comes from the ellipse.
    glow.round = true;
    const Picture round = TheGraphics().CaptureScreen();
    const double roundPixels = TheGraphics().PixelsFilled();
    glow.round = false;
    const Picture square = TheGraphics().CaptureScreen();
    ASSERT_EQ(round.size, square.size);
    int most = 0;
    for (std::size_t i = 0; i < round.pixels.size(); ++i)
        for (auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
            most = std::max(most, std::abs(round.pixels[i].*channel - square.pixels[i].*channel));
    EXPECT_LE(most, 1);
    // Its corners are a tenth of its square, which is half the screen. Drawn square, it still leaves out its clear
    // corners, but not all that lies between them and the ellipse.
    EXPECT_LT(roundPixels, TheGraphics().PixelsFilled() - 0.01 * round.pixels.size());
}

}  // namespace
