/*
 * Builds the level select's map and keeps the chapter on show in step with the scroll position.
 * Dragging works from position to chapter, as OnFrame watches for crossed boundaries; the arrows
 * set both together through JumpToChapter. Either way ShowChapter updates the title, stars, page
 * points and background. PlaceHero chooses the opening position and needs the entries from
 * BuildEntries.
 */
#include "actors/avatar/AvatarController.h"
#include "actors/avatar/Avatars.h"
#include "core/base/Lookup.h"
#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/animation/Armature.h"
#include "run/background/BackgroundController.h"
#include "screens/levels/UIEntry.h"
#include "screens/levels/UIEntryItem.h"
#include "ui/toasts/FloatUI.h"
#include "ui/widgets/ScrollPointer.h"
#include "ui/widgets/UIPagePointsController.h"

namespace {

/// The scroll positions that would put the first and the last entry in the middle of the screen.
constexpr float firstEntryPosition = -0.07f;
constexpr float lastEntryPosition = 1.09f;
/// How far beyond a chapter's boundary the arrows go.
constexpr float chapterLeadIn = 0.06f;

}  // namespace

void UIEntry::BuildEntries() {
    entryNum = static_cast<int>(Res::Instance().levelConfigs->size());
    SceneObject& content = scroll->scrollView->Content().Object();
    // Entries are kept between shows, so only missing ones are spawned.
    while (std::ssize(entryItems) < entryNum)
        entryItems.emplace_back(SpawnFloatUI("ItemEntry", content).Need<UIEntryItem>());
    for (int i = 0; i < entryNum; ++i) entryItems[i]->UpdateView(i + 1);
    scroll->totalCount = entryNum;
    scroll->Init(false);
}

void UIEntry::PlaceHero() {
    // The avatar of an earlier show goes first, as the hero or the current level may have changed
    // since.
    if (avatarAnim) avatarAnim->Object().Destroy();
    const int index = MyDebug::GetCurrentLevel() - 1;
    // Past the last level there is no island to stand on: with 40 entries, level 41 gives index
    // 40, and the map just scrolls to its end.
    if (index >= entryNum) return ScrollTo(1);

    const int hero = RuntimeData::Instance().currCharacterID;
    avatarAnim = MyDebug::InstantiateSkelAnim(hero, *entryItems[index]->avatarRoot, true);
    if (avatarAnim) avatarAnim->skelanimator->Play("Run");
    const float share = static_cast<float>(index) / static_cast<float>(std::max(entryNum - 1, 1));
    // With 41 entries, index 20 gives a share of 0.5 and position 0.51. Index 0 gives -0.07 and
    // index 40 gives 1.09, which are clamped to 0 and 1. The max above avoids dividing by zero
    // when there is a single entry.
    ScrollTo(std::clamp(std::lerp(firstEntryPosition, lastEntryPosition, share), 0.0f, 1.0f));
}

void UIEntry::ScrollTo(float position) {
    // Stops leftover momentum, which would carry the map away from the new position.
    scroll->scrollView->StopMovement();
    scroll->scrollView->SetNormalizedPosition(position);
}

void UIEntry::ShowChapter(int chapter) {
    currChapter = chapter;
    chapterTitle->SetText(MyDebug::Text(fmt::format("chapter{}", chapter)));
    starNum->SetText(fmt::format("{}<size=3> </size>/<size=3> </size>{}", MyDebug::GetStarNumByChapter(chapter),
                                 MyDebug::GetStarTotal(chapter)));
    pagepoints->SetCurrPage(chapter);

    const Ref<BackgroundController>* background = Entry(backgrounds, chapter, "the map's backgrounds");
    if (!background) return;
    const Ref<BackgroundController> previous = std::exchange(currBackground, *background);
    currBackground->Object().SetActive(true);
    // Hidden only after the new background is active, and not at all if both chapters use the same
    // one.
    if (previous && previous != currBackground) previous->Hide();
}

void UIEntry::OnFrame() {
    // On its way out it must not bring a background back.
    if (!currBackground) return;
    const float position = scroll->scrollView->NormalizedPosition();
    // Chapter 1 lies between 0.22 and 0.51: below it chapter 0 is shown, above it chapter 2. One
    // frame moves by one chapter at most, so a long drag catches up over several frames.
    if (currChapter > 0 && position < boundaries[currChapter - 1])
        ShowChapter(currChapter - 1);
    else if (currChapter < std::ssize(boundaries) && position > boundaries[currChapter])
        ShowChapter(currChapter + 1);
}

void UIEntry::JumpToChapter(int chapter) {
    // Chapter 2 lands on 0.51 + 0.06 = 0.57, clear of its boundary, so OnFrame does not turn back
    // to chapter 1. Chapter 0 has no boundary before it and starts at 0.
    ScrollTo(chapter == 0 ? 0 : boundaries.at(chapter - 1) + chapterLeadIn);
    ShowChapter(chapter);
}

void UIEntry::OnLeft() {
    if (currChapter > 0) JumpToChapter(currChapter - 1);
}

void UIEntry::OnRight() {
    if (currChapter < MyDebug::GetFinalChapter()) JumpToChapter(currChapter + 1);
}
