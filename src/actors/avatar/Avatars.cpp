#include "actors/avatar/Avatars.h"

#include "actors/avatar/AvatarController.h"
#include "core/configs/CharacterConfig.h"
#include "core/rules/Heroes.h"
#include "core/tables/Res.h"
#include "engine/animation/Armature.h"
#include "run/effects/Flashes.h"

namespace {

const std::vector<Sprite>& IconsOf(const CharacterConfig& config, EAvatarPart part) {
    if (part == EAvatarPart::Head) return config.headAvatars;
    return part == EAvatarPart::Body ? config.bodyAvatars : config.packAvatars;
}

}  // namespace

AvatarController& MyDebug::InstantiateSkelAnim(int characterid, SceneObject& parent, bool isUI) {
    const CharacterConfig* config = GetCharacterConfig(characterid);
    if (!config) throw std::runtime_error(fmt::format("hero {} has no avatar", characterid));

    SceneObject& object = (isUI ? config->skelAvatarUI : config->skelAvatar).Instantiate(&parent);
    object.SetLocalPosition(isUI ? config->skelAnimUIOffset : config->skelAnimOffset);
    object.SetLocalScale(isUI ? config->skelAnimUIScale : config->skelAnimScale);
    AvatarController& avatar = object.Need<AvatarController>();
    avatar.SetCharacterID(characterid);
    avatar.InitSlotDict();
    return avatar;
}

void MyDebug::FlashAvatar(int characterid, AvatarController& avatarController, float duration, float value, float delay, Ease easetype) {
    const Ref<Armature>& armature = avatarController.skelanimator;
    if (!armature) return Log::Error("renderers not found");
    if (const CharacterConfig* config = GetCharacterConfig(characterid)) armature->SetMaterial(config->skelAvatarUIMat);
    FlashEx(armature->GetMaterial(), duration, value, delay, easetype);
}

Sprite MyDebug::GetAvatarSprite(int avatarid) {
    const ResAvatar* costume = Res::Instance().resAvatarData->Get(avatarid);
    if (!costume) {
        Log::Error("res avatar not found");
        return {};
    }
    const CharacterConfig* config = GetCharacterConfig(costume->character);
    if (!config || costume->spriteindex < 0) return {};
    const std::vector<Sprite>& icons = IconsOf(*config, costume->part);
    if (costume->spriteindex < std::ssize(icons)) return icons[costume->spriteindex];
    Log::Error("avatar sprite overflow");
    return {};
}
