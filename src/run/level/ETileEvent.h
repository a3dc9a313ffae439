#pragma once

/// What the level tells everything in it at once, through `OnTileEvent`.
enum class ETileEvent { None, PowerupEnd, MidasTouch, SkillWave, Checkpoint, ClearBullet };
