/*
 * Dresses a hero's armature by switching slot displays and swapping slot images, and keeps the ids
 * of the worn costumes in avatarData. InitSlotDict must run before anything is worn, because
 * taking a costume off draws the default images from the dictionary it fills. InitAvatar then puts
 * the costumes on at the start. Later changes of costume go through Record, which updates
 * avatarData and, when asked, the saved record of the hero.
 */
#include "actors/avatar/AvatarController.h"

#include "core/base/Lookup.h"
#include "core/configs/CharacterConfig.h"
#include "core/rules/Heroes.h"
#include "core/rules/Ids.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "engine/animation/Armature.h"
#include "engine/widgets/RectTransform.h"

AUTHORABLE(AvatarController);

namespace {

// An id of 0 or below stands for no costume, so the table is not asked for it.
const ResAvatar* FindCostume(int avatarid) {
    return avatarid > 0 ? Res::Instance().resAvatarData->Get(avatarid) : nullptr;
}

}  // namespace

void AvatarController::Describe(Type<AvatarController>& type) {
    type.Required("skelanimator", &AvatarController::skelanimator);
    type.Field("useLocalAvatarData", &AvatarController::useLocalAvatarData);
    type.Field("replaceArmatureName", &AvatarController::replaceArmatureName);
}

int AvatarController::CharacterID() const {
    if (characterid == 0) Log::Error("characterid uninited");
    return characterid;
}

// The first display in a slot's list counts as its default. Slots without displays get no entry,
// and TakeOffAvatar then leaves their image alone.
void AvatarController::InitSlotDict() {
    for (const Rig::Slot& slot : skelanimator->RigSlots())
        if (!slot.displays.empty()) defaultDict[slot.name] = slot.displays.front().Name();
}

std::string AvatarController::GetDefaultTexture(const std::string& slotname) const {
    const std::string* display = Lookup(defaultDict, slotname);
    return display ? *display : "";
}

void AvatarController::InitAvatar() {
    // The saved ids are copied in before the loop, which wears whatever avatarData holds. Parts
    // count from 1 and the array from 0, hence part - 1.
    if (const CharacterData* saved = SavedRecord(); saved && !useLocalAvatarData) avatarData.avatars = saved->avatars;
    for (int part = 1; part <= MyDebug::avatarPartNum; ++part) WearAvatar(part, avatarData.avatars[part - 1], false);

    const bool isInInterface = skelanimator->Object().Get<RectTransform>() != nullptr;
    if (const CharacterConfig* config = isInInterface ? MyDebug::GetCharacterConfig(CharacterID()) : nullptr)
        skelanimator->timeScale = config->animatorBaseSpeed * config->animSpeeds[0];
}

// An id without a costume changes nothing on the armature but is still recorded. Another hero's
// costume returns before Record, so it is neither shown nor stored.
void AvatarController::WearAvatar(int part, int avatarid, bool savedata) {
    if (const ResAvatar* costume = FindCostume(avatarid)) {
        if (costume->character != CharacterID()) return;
        PutOn(*costume);
    }
    Record(part, avatarid, savedata);
}

void AvatarController::PutOn(const ResAvatar& costume) {
    for (const ResSlot& slot : costume.slots) skelanimator->SetDisplayIndex(slot.slotname, slot.wear);
    for (const ResReplace& replace : costume.replaces)
        skelanimator->ReplaceDisplay(replace.slotname, replaceArmatureName, replace.imagename);
}

void AvatarController::TakeOffAvatar(int avatarid) {
    const ResAvatar* costume = FindCostume(avatarid);
    if (!costume || costume->character != CharacterID()) return;
    for (const ResSlot& slot : costume->slots) skelanimator->SetDisplayIndex(slot.slotname, slot.takeoff);
    for (const ResReplace& replace : costume->replaces)
        if (const std::string* display = Lookup(defaultDict, replace.slotname))
            skelanimator->ReplaceDisplay(replace.slotname, skelanimator->RigName(), *display);
}

// The worn id is read first, since Record overwrites it. If part 2 wears 7 and its default is 4,
// the look of 7 is undone, 4 is recorded and 7 is returned.
int AvatarController::TakeOffPart(int part, bool savedata) {
    const int worn = avatarData.avatars.at(part - 1);
    TakeOffAvatar(worn);
    Record(part, MyDebug::GetDefaultAvatarID(CharacterID(), part), savedata);
    return worn;
}

void AvatarController::WearBack(int part) {
    if (const CharacterData* saved = SavedRecord()) WearAvatar(part, saved->avatars.at(part - 1), false);
}

void AvatarController::ResetAvatar() {
    for (int part = 1; part <= MyDebug::avatarPartNum; ++part) {
        // Taking off comes first, because wearing touches just the slots that the new costume
        // lists; other slots would keep the old look. Without a saved record WearBack does
        // nothing, and the default stays.
        TakeOffPart(part, false);
        WearBack(part);
    }
}

void AvatarController::Save() {
    for (int part = 1; part <= MyDebug::avatarPartNum; ++part) Record(part, avatarData.avatars[part - 1], true);
}

void AvatarController::Record(int part, int avatarid, bool savedata) {
    // The checked access comes first, so a part out of range throws before the unchecked write to
    // the saved record below.
    avatarData.avatars.at(part - 1) = avatarid;
    CharacterData* saved = savedata ? SavedRecord() : nullptr;
    if (!saved) return;
    saved->avatars[part - 1] = avatarid;
    RuntimeData::Instance().characterDict.Save();
}

CharacterData* AvatarController::SavedRecord() const {
    return Lookup(*RuntimeData::Instance().characterDict, CharacterID());
}

// While the armature is enabled, a scale other than 0 is left alone, so the speed set by
// InitAvatar stands.
void AvatarController::OnFrame() {
    float& timeScale = skelanimator->timeScale;
    if (!skelanimator->IsEnabled())
        timeScale = 0;
    else if (timeScale == 0)
        timeScale = 1;
}
