/*
 * Draws the player's coins, level and stamina from `RuntimeData` and changes none of them.
 * `UpdateView` redraws everything; after that, coins follow the "CoinChanged" message, while
 * stamina is polled from `OnFrame`. Coins have two figures, `coinNum` for the target and
 * `currCoinNum` for what the label shows, and they differ while a count is running. `SetCoin` is
 * the one place that writes the label.
 */
#include "screens/player/UIPlayer.h"

#include "core/events/MsgType.h"
#include "core/rules/Build.h"
#include "core/rules/Constants.h"
#include "core/rules/Dates.h"
#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/text/Format.h"
#include "engine/widgets/Label.h"
#include "screens/hero/UIHero.h"
#include "screens/home/UIHome.h"
#include "screens/levels/UIEntry.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScrollPointer.h"
#include "ui/widgets/UINewMark.h"

AUTHORABLE(UIPlayer);

namespace {

// At 60 frames a second this is a redraw about every 0.18 seconds, often enough for a clock that
// shows whole seconds.
constexpr int framesPerStaminaUpdate = 11;

bool IsHomeScene() {
    return MyDebug::GetSceneIndex() == MyDebug::HomeSceneIndex;
}

// The spaces around the slash are set in a small size to keep the pair narrow.
std::string OutOf(int part, int whole) {
    return fmt::format("{}<size=6> </size>/<size=6> </size>{}", part, whole);
}

std::string RefillClock() {
    const PackedDate since = RuntimeData::Instance().staminatime;
    // Zero means that no refill is running, and the clock stays blank.
    if (since == 0) return "";
    const PackedDate next = AddSeconds(since, MyDebug::Hardcode("staminacd"));
    const int seconds = static_cast<int>(SecondsBetween(MyDebug::Now(), next));
    // 754 seconds read 12:34. Whole hours are dropped, so 3700 seconds read 01:40.
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

/// False when the current page cannot be left just now.
bool ReturnToHomeScreen() {
    UIBase* page = UIManager::Instance().currUI.Get();
    // An alpha other than 1 means that the page is not fully shown, for instance in the middle of
    // a fade. A page without a canvas group skips this test.
    if (!page || (page->rootCanvasGroup && page->rootCanvasGroup->alpha != 1)) return false;
    // Each page has its own way out. The home page needs none and counts as success; any other
    // page refuses.
    if (page == UIHero::Instance().Get())
        UIHero::Instance()->OnBack();
    else if (page == UIEntry::Instance().Get())
        page->Hide();
    else
        return page == UIHome::Instance().Get();
    return true;
}

}  // namespace

void UIPlayer::Describe(Type<UIPlayer>& type) {
    using P = UIPlayer;
    type.Base<UIBase>().Required("coinRoot", &P::coinRoot).Required("coinImage", &P::coinImage);
    type.Required("coinBg", &P::coinBg).Required("coinText", &P::coinText);
    type.Required("levelRoot", &P::levelRoot).Required("levelImage", &P::levelImage);
    type.Required("levelText", &P::levelText).Required("xpBg", &P::xpBg);
    type.Required("xpText", &P::xpText).Required("xpFill", &P::xpFill);
    type.Required("staminaRoot", &P::staminaRoot).Required("staminaImage", &P::staminaImage);
    type.Required("staminaBg", &P::staminaBg).Required("staminaText", &P::staminaText);
    type.Required("staminaTimerText", &P::staminaTimerText).Operation("OnTapCoin", &P::OnTapCoin);
}

void UIPlayer::OnCreate() {
    UIBase::OnCreate();
    // Taken at creation, before a pulse has turned the plates white. `Pulse` tints back to these
    // colours, so reading them during one would make the white permanent.
    defaultCoinTextColor = coinBg->GetColor();
    defaultXpTextColor = xpBg->GetColor();
    defaultStaminaBgColor = staminaBg->GetColor();
}

void UIPlayer::OnShow() {
    Listen(MsgType::CoinChanged, &UIPlayer::UpdateCoin);
}

void UIPlayer::UpdateView(Sequence /*sequence*/) {
    UpdateCoin();
    levelRoot->SetActive(IsHomeScene());
    UpdateLevel();
    UpdateStamina();
}

void UIPlayer::OnFrame() {
    // The counter stands still while stamina updates are held back, because the flag is tested
    // first. Otherwise the eleventh frame passes, and the count starts again from 0.
    if (!isUpdateStamina || ++updateCounter < framesPerStaminaUpdate) return;
    updateCounter = 0;
    UpdateStamina();
}

void UIPlayer::UpdateCoin() {
    // A count that is still running would write over the new balance.
    addCoinSequence.Complete();
    coinNum = RuntimeData::Instance().coin;
    SetCoin(coinNum);
}

void UIPlayer::SetCoin(int coin) {
    // Remembered so that the next count can start from the figure on the label.
    currCoinNum = coin;
    coinText->SetText(FormatNumber(coin, "n0"));
    // Refreshed with every step of a running count too, and only in the home scene, to which the
    // mark belongs.
    if (IsHomeScene()) UIHome::Instance()->abilityNewMark->UpdateViewAbility(RuntimeData::Instance().currCharacterID);
}

void UIPlayer::UpdateLevel() {
    const int level = RuntimeData::Instance().level;
    const int xp = RuntimeData::Instance().xp;
    const ResLevel* row = Res::Instance().resLevelData->Get(level);
    levelText->SetText(std::to_string(level));
    // The casts avoid integer division: 30 of 120 xp fills 0.25 of the bar, not 0. A level without
    // a table row counts as the highest, with a full bar and "MAX".
    xpFill->SetFillAmount(row ? static_cast<float>(xp) / static_cast<float>(row->xp) : 1);
    xpText->SetText(row ? OutOf(xp, row->xp) : "MAX");
}

void UIPlayer::UpdateStamina() {
    RuntimeData& data = RuntimeData::Instance();
    if (data.infiniteStamina == 0) {
        const int total = MyDebug::Hardcode("staminatotal");
        // What is stored is the stamina used, not what is left: 2 used of 5 shows as 3 out of 5.
        staminaText->SetText(OutOf(total - data.staminaused, total));
        staminaTimerText->SetText(RefillClock());
    } else if (!std::exchange(isInfiniteTextSet, true)) {
        // The flag is set as it is tested, so later polls leave both labels alone.
        staminaText->SetText(MyDebug::Text("infinite"));
        staminaTimerText->SetText("");
    }
}

void UIPlayer::OnTapCoin() {
    // The order matters: `ReturnToHomeScreen` closes the current page, and the scroll moves only
    // if that page could be left.
    if (IsHomeScene() && ReturnToHomeScreen()) UIHome::Instance()->scroll->SwitchTo(UIHome::shopPage);
}
