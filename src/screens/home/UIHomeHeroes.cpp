/*
 * Keeps the home screen's hero tiles, preview and new marks in step with the chosen hero, and
 * sells heroes that are still locked. Two selections exist side by side: currSelect is the tile
 * being looked at, while currCharacterID in RuntimeData is the hero in use, and they differ while
 * a locked hero is previewed. SelectCurrentHero brings currSelect back to the hero in use,
 * OnSelect moves it to a tapped tile, and OnTapUnlock buys the hero it points at.
 */
#include "core/analytics/LogManager.h"
#include "core/base/Lookup.h"
#include "core/rules/Economy.h"
#include "core/rules/Heroes.h"
#include "core/state/RuntimeData.h"
#include "engine/widgets/WidgetTweens.h"
#include "platform/Platform.h"
#include "screens/home/UIHome.h"
#include "screens/home/UIHomeHeroInfo.h"
#include "screens/home/UIHomeScroll.h"
#include "screens/home/UIHomeSelectItem.h"
#include "screens/rewards/UIRewardItemBase.h"
#include "sound/SoundManager.h"
#include "ui/motion/Pop.h"
#include "ui/panels/UIManager.h"
#include "ui/toasts/FloatUI.h"
#include "ui/widgets/TouchButton.h"
#include "ui/widgets/UINewMark.h"

namespace {

const ResData<ResCharacter>& Heroes() {
    return *Res::Instance().resCharacterData;
}

bool Buy(const ResCharacter& hero) {
    RuntimeData& data = RuntimeData::Instance();
    // Lives until Buy returns, so the coin change, the unlock and the new current hero fall within
    // one transaction.
    const SaveTransaction priceAndHero;
    // The balance is tested first: with 50 coins and a price of 80, ChangeCoin is not called at
    // all.
    if (data.coin < hero.coinprice || !MyDebug::ChangeCoin(-hero.coinprice, true)) return false;
    MyDebug::UnlockCharacter(hero.id);
    data.currCharacterID = hero.id;
    return true;
}

}  // namespace

int UIHome::SelectedHero() const {
    // Reads the id that the tile stored in its own UpdateView, so the tiles must have been
    // refreshed before this gives a real hero.
    return selectItems.at(currSelect)->characterid;
}

void UIHome::SelectCurrentHero() {
    const std::vector<ResCharacter>& rows = Heroes().datalist;
    const auto current = std::ranges::find(rows, RuntimeData::Instance().currCharacterID.Get(), &ResCharacter::id);
    currSelect = static_cast<int>(current - rows.begin());
    prevSelect = -1;

    // heroInfo is refreshed by one of two routes: on the first show through UpdateSelector, later
    // through ShowSelectedHero.
    const bool isFirstShow = showCounter == 0;
    UpdateSelector(isFirstShow);
    if (!isFirstShow) heroInfo->ShowSelectedHero();
    UpdateNewMarks();
}

void UIHome::UpdateSelector(bool showup) {
    // Spawns only the tiles that are missing, so later calls just refresh the existing ones.
    while (std::ssize(selectItems) < Heroes().Count())
        selectItems.emplace_back(SpawnFloatUI("ItemSelect", *selectRoot).Need<UIHomeSelectItem>());
    for (const Ref<UIHomeSelectItem>& item : selectItems) item->UpdateView();
    if (showup) heroInfo->UpdateView();

    UIHomeScroll& strip = *UIHomeScroll::Instance();
    if (strip.Object().IsActive())
        strip.UpdateView({});
    else
        strip.Show();
}

void UIHome::UpdateNewMarks() {
    const int hero = RuntimeData::Instance().currCharacterID;
    costumeNewMark->UpdateView(hero);
    abilityNewMark->UpdateViewAbility(hero);
}

void UIHome::RaiseSelectItems() {
    float delay = 0.1f;
    for (const Ref<UIHomeSelectItem>& item : selectItems) {
        // Lowered at once, not when its tween starts, so that a tile does not wait out its delay
        // at its final place.
        item->selectImage->Rectangle().SetAnchoredPosition({0, -100});
        const Tween rise = MoveAnchoredY(item->selectImage, 0, 0.2f).Ease(NamedCurve("outback"));
        rise.Delay(delay).OnStart([] { SoundManager::Instance().Play("selectshowup"); });
        // The tiles start at 0.1, 0.23, 0.36 seconds and so on; as a rise takes 0.2, neighbours
        // overlap by 0.07.
        delay += 0.13f;
    }
}

void UIHome::OnSelect(int index) {
    // currSelect has to change before SelectedHero is called below, which reads it.
    prevSelect = std::exchange(currSelect, index);
    if (MyDebug::IsCharacterUnlocked(SelectedHero())) {
        RuntimeData::Instance().currCharacterID = SelectedHero();
        UpdateNewMarks();
    }
    UpdateSelector(true);
}

void UIHome::OnTapUnlock() {
    const ResCharacter* hero = Heroes().Get(SelectedHero());
    // An owned hero stops here, so a repeated tap cannot charge for it again.
    if (!hero || MyDebug::IsCharacterUnlocked(hero->id)) return;
    if (!Buy(*hero)) return heroInfo->purchaseBtn->Error();
    UpdateNewMarks();
    UIManager::Instance().OnPurchaseAudio();
    UIRewardItemBase::Show(ERewardType::Character, hero->id);

    const std::string* name =
        Entry(hero->names, LanguageIndex::simplifiedChinese, fmt::format("the names of hero {}", hero->id));
    const std::string item = fmt::format("解锁角色{}", name ? *name : "");
    Platform::Current().analytics.ItemPurchase(item, 1, hero->coinprice);
    LogManager::Log(LogEvent::UnlockHero, {hero->id});
}
