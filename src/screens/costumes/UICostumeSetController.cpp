/*
 * Shows the heading of a costume set and, on demand, its bonus beneath. UpdateView picks the set
 * by one of its pieces, and UpdateSetBonus then shows or hides the bonus for that piece. Showing
 * it makes the heading taller, and the hero screen's scroll view is told of the same extra height.
 */
#include "screens/costumes/UICostumeSetController.h"

#include "core/rules/Costumes.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/text/Format.h"
#include "screens/hero/NameSize.h"
#include "screens/hero/UIHero.h"

AUTHORABLE(UICostumeSetController);

namespace {

constexpr float lockIndent = 13;
constexpr float lockedAlpha = 0.6f;

}  // namespace

// Shared with the costume card, so both word a bonus alike; a piece without a bonus row gets a
// stock text.
std::string SetBonusDescription(const ResAvatar& piece) {
    const ResUpgradeHero* bonus = Res::Instance().resUpgradeHeroData->Get(piece.setbonusid);
    return bonus ? MyDebug::Localised(bonus->desc) : MyDebug::Text("nosetbonus");
}

void UICostumeSetController::Describe(Type<UICostumeSetController>& type) {
    using S = UICostumeSetController;
    type.Required("rectTransform", &S::rectTransform).Required("setNameText", &S::setNameText);
    type.Required("costumeRoot", &S::costumeRoot).Required("setBonusRoot", &S::setBonusRoot);
    type.Required("setBonusLock", &S::setBonusLock).Required("setBonusDesc", &S::setBonusDesc);
    type.Field("SetBonusExtraHeight", &S::SetBonusExtraHeight);
}

void UICostumeSetController::OnCreate() {
    // The authored sizes are kept as a base, so repeated updates start from them and do not add
    // up.
    defaultFontSize = setNameText->FontSize();
    defaultSize = rectTransform->Size();
}

void UICostumeSetController::UpdateView(int id) {
    avatarid = id;
    const ResAvatar* head = Res::Instance().resAvatarData->Get(id);
    // An unknown id is still stored, but the old name stays and UpdateSetBonus will do nothing for
    // it.
    if (!head) return;
    setNameText->SetText(MyDebug::Localised(head->names));
    setNameText->SetFontSize(NameSize(defaultFontSize));
}

void UICostumeSetController::UpdateSetBonus(bool isShow) {
    const ResAvatar* head = Res::Instance().resAvatarData->Get(avatarid);
    if (!head) return;
    setBonusRoot->Object().SetActive(isShow);
    if (isShow) ShowBonus(*head);
    const float extra = isShow ? SetBonusExtraHeight : 0;
    // With a base height of 100 and an extra of 40, showing twice still gives 140, and hiding
    // gives 100 again.
    rectTransform->SetSize(defaultSize + Vec2{0, extra});
    UIHero::Instance()->UpdateScrollViewSize(extra);
}

void UICostumeSetController::ShowBonus(const ResAvatar& head) {
    const bool isComplete = MyDebug::IsAvatarSetUnlocked(avatarid);
    setBonusLock->Object().SetActive(!isComplete);
    // Replaces the whole text, including lines from AddBonusLine, so those must be added after
    // this.
    setBonusDesc->SetText(Format("{0}: {1}", MyDebug::Text("setbonus"), SetBonusDescription(head)));
    // An incomplete set moves its text right to make room for the lock.
    setBonusDesc->Rectangle().SetAnchoredPosition({isComplete ? 0 : lockIndent, 0});
    setBonusDesc->SetAlpha(isComplete ? 1 : lockedAlpha);
}

void UICostumeSetController::AddBonusLine(std::string_view line) {
    // Appends to the text alone; the heading keeps the height that UpdateSetBonus gave it.
    setBonusDesc->SetText(setBonusDesc->Text() + Format("\n{0}", line));
}
