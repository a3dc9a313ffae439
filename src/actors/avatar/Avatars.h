#pragma once

#include "engine/render/Sprite.h"

class AvatarController;
class SceneObject;

namespace MyDebug {

/// Makes a hero's avatar under `parent`, for the interface or for the run. It dresses itself when it starts.
AvatarController& InstantiateSkelAnim(int characterid, SceneObject& parent, bool isUI);

/// A costume piece's icon; empty when there is none.
Sprite GetAvatarSprite(int avatarid);

}  // namespace MyDebug
