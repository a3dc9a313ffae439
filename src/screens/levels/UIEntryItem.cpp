/*
 * Draws one level's island on the map and decides what a tap on it does. UpdateView stores the
 * level number and derives the position, progress and star condition from it. OnTap does not rely
 * on what was drawn but checks the level's state again, and it shares LacksStars with the drawing
 * so that both apply the same condition.
 */
#include "screens/levels/UIEntryItem.h"

#include "core/base/Lookup.h"
#include "core/rules/Levels.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "screens/home/Cues.h"
#include "screens/levels/UIEntry.h"
#include "sound/SoundManager.h"
#include "ui/toasts/Toasts.h"

AUTHORABLE(UIEntryItem);

namespace {

constexpr Color unseen{0.01f, 0.01f, 0.01f, 0.01f};
constexpr float staggerHeight = 22;
constexpr float trailAngle = 20;

bool LacksStars(const LevelConfig& config) {
    // A threshold of 0 means no condition. With a threshold of 30, 29 stars are too few and 30 are
    // enough.
    return config.starThreshold > 0 && MyDebug::GetStarNum() < config.starThreshold;
}

void Show(Image& image, std::string_view sprite) {
    image.SetSprite(Res::Instance().GetSprite(sprite));
    // White also undoes the unseen tint that ShowProgress may have left on the mark.
    image.SetColor(Color::white);
}

}  // namespace

void UIEntryItem::Describe(Type<UIEntryItem>& type) {
    using I = UIEntryItem;
    type.Required("rootTransform", &I::rootTransform).Required("trail", &I::trail).Required("text", &I::text);
    type.Required("avatarRoot", &I::avatarRoot).Required("stars", &I::stars).Required("button", &I::button);
    type.Required("markImage", &I::markImage).Required("entryImage", &I::entryImage);
    type.Required("unlockRoot", &I::unlockRoot).Required("unlockCond", &I::unlockCond);
    type.Required("unlockBGColors", &I::unlockBGColors).Operation("OnTap", &I::OnTap);
}

void UIEntryItem::UpdateView(int levelNumber) {
    // Stored before the lookup, so a level without a config still has its number, and OnTap
    // answers it with a buzz.
    level = levelNumber;
    const LevelConfig* config = MyDebug::GetLevelConfig(level);
    if (!config) return;
    Show(*entryImage, fmt::format("entry{}", config->chapter));
    text->SetText(std::to_string(level));
    Stagger();
    ShowProgress();
    ShowThreshold(*config);
}

void UIEntryItem::Stagger() {
    // Level 4 is placed at 22 with its trail at 20 degrees, level 5 at -22 and -20, so neighbours
    // alternate.
    const float side = level % 2 == 0 ? 1 : -1;
    rootTransform->SetAnchoredPosition({0, side * staggerHeight});
    trail->SetLocalAngle(side * trailAngle);
    // The first level has no island before it to lead from.
    trail->SetActive(level > 1);
}

void UIEntryItem::ShowProgress() {
    // Stays 0 for a locked or current level, whose stars are then all inactive. A finished level
    // with 2 stars shows "trophy2" and two active stars.
    int won = 0;
    if (MyDebug::IsLevelLocked(level)) {
        Show(*markImage, "entrylock");
    } else if (level == MyDebug::GetCurrentLevel()) {
        markImage->SetColor(unseen);
    } else {
        won = MyDebug::GetLevelData(level).star;
        Show(*markImage, fmt::format("trophy{}", won));
    }
    for (int i = 0; i < std::ssize(stars); ++i) Show(*stars[i], i < won ? "levelstar_active" : "levelstar_inactive");
}

void UIEntryItem::ShowThreshold(const LevelConfig& config) {
    unlockRoot->Object().SetActive(LacksStars(config));
    if (!LacksStars(config)) return;
    // A chapter without a colour keeps the one that the image already has.
    if (const Color* color = Entry(unlockBGColors, config.chapter, "unlockBGColors of " + Object().name))
        unlockRoot->SetColor(*color);
    unlockCond->SetText(MyDebug::Text("levelunlockcond", std::to_string(config.starThreshold)));
}

void UIEntryItem::OnTap() {
    const LevelConfig* config = MyDebug::GetLevelConfig(level);
    // The order decides the answer: a locked level only buzzes, even if it is also closed or short
    // of stars.
    if (!config || MyDebug::IsLevelLocked(level)) {
        SoundManager::Instance().Play("buzz");
    } else if (!config->isOpen) {
        SoundManager::Instance().Play("buzz");
        MyDebug::ShowMsg(MyDebug::Text("msg_stageunavailable"));
    } else if (LacksStars(*config)) {
        // The button is off until the hint ends, so further taps cannot start it again.
        button->SetEnabledImplementation(false);
        PointOutCondition(*unlockCond).OnComplete([this] { button->SetEnabledImplementation(true); });
    } else {
        // Levels count from 1 but levelIndex from 0, so level 7 is entered as 6.
        UIEntry::EnterLevel(level - 1);
    }
}
