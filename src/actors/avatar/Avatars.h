#pragma once

#include <vector>

#include "core/enums/CostumeEnums.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

class AvatarController;
class SceneObject;
struct CharacterConfig;

namespace MyDebug {

/// Makes a hero's avatar under `parent`, for the interface or for the run. It dresses itself when it starts. None, and
/// an error, when the hero's configuration gives none.
AvatarController* InstantiateSkelAnim(int characterid, SceneObject& parent, bool isUI);

/// Flashes an avatar in the interface, and with it all others of that hero that have flashed before.
void FlashAvatar(int characterid, AvatarController& avatarController, float duration, float value, float delay,
                 Ease easetype);
/// A hero's costume icons for one part; null without a configuration, or for no such part.
const std::vector<Sprite>* GetCharacterSprites(const CharacterConfig* characterConfig, EAvatarPart part);
/// A costume piece's icon; empty when there is none.
Sprite GetAvatarSprite(int avatarid);

}  // namespace MyDebug
