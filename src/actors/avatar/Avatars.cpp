/*
 * Builds a hero's avatar from its configuration, flashes it, and finds costume icons. The scene
 * object gets its place, size, hero id and default looks here, before its controller dresses it at
 * the start. Icons are found by going from the costume's table row to its hero's configuration,
 * and from there to the list for its part.
 */
#include "actors/avatar/Avatars.h"

#include "actors/avatar/AvatarController.h"
#include "core/configs/CharacterConfig.h"
#include "core/rules/Heroes.h"
#include "core/tables/Res.h"
#include "engine/animation/Armature.h"
#include "run/effects/Flashes.h"

AvatarController* MyDebug::InstantiateSkelAnim(int characterid, SceneObject& parent, bool isUI) {
    // Reports a hero without a configuration.
    const CharacterConfig* config = GetCharacterConfig(characterid);
    if (!config) return nullptr;

    SceneObject& object = (isUI ? config->skelAvatarUI : config->skelAvatar).Instantiate(&parent);
    object.SetLocalPosition(isUI ? config->skelAnimUIOffset : config->skelAnimOffset);
    object.SetLocalScale(isUI ? config->skelAnimUIScale : config->skelAnimScale);
    AvatarController* avatar = object.Get<AvatarController>();
    if (!avatar) {
        Log::Error("the avatar {} of hero {} has no AvatarController", object.name, characterid);
        // The object already hangs under the parent, so it is removed before the failure is
        // returned.
        object.Destroy();
        return nullptr;
    }
    // The id must be set before the avatar starts, since InitAvatar and WearAvatar ask for it.
    avatar->SetCharacterID(characterid);
    avatar->InitSlotDict();
    return avatar;
}

void MyDebug::FlashAvatar(int characterid, AvatarController& avatarController, float duration, float value, float delay,
                          Ease easetype) {
    const Ref<Armature>& armature = avatarController.skelanimator;
    if (!armature) return Log::Error("renderers not found");
    // Each avatar of a hero that is flashed gets the same configured material, which is why they
    // flash together. Without a configuration the flash runs on the material that the armature
    // already has.
    if (const CharacterConfig* config = GetCharacterConfig(characterid)) armature->SetMaterial(config->skelAvatarUIMat);
    FlashEx(armature->GetMaterial(), duration, value, delay, easetype);
}

const std::vector<Sprite>* MyDebug::GetCharacterSprites(const CharacterConfig* characterConfig, EAvatarPart part) {
    if (!characterConfig) return nullptr;
    switch (part) {
    case EAvatarPart::Head: return &characterConfig->headAvatars;
    case EAvatarPart::Body: return &characterConfig->bodyAvatars;
    case EAvatarPart::Pack: return &characterConfig->packAvatars;
    default: return nullptr;
    }
}

Sprite MyDebug::GetAvatarSprite(int avatarid) {
    const ResAvatar* costume = Res::Instance().resAvatarData->Get(avatarid);
    if (!costume) {
        Log::Error("res avatar not found");
        return {};
    }
    const std::vector<Sprite>* icons = GetCharacterSprites(GetCharacterConfig(costume->character), costume->part);
    // A negative index gives an empty sprite without an error. With three icons, index 2 is the
    // last one found, and index 3 is logged as an overflow.
    if (!icons || costume->spriteindex < 0) return {};
    if (costume->spriteindex < std::ssize(*icons)) return (*icons)[costume->spriteindex];
    Log::Error("avatar sprite overflow");
    return {};
}
