#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/configs/Configs.h"
#include "engine/content/Template.h"
#include "engine/render/Material.h"

/// How a hero moves and looks; one per hero in content/configs/heroes.yaml. Lengths are in units, times in seconds.
struct CharacterConfig {
    static constexpr std::string_view source = "configs/heroes";
    static void Describe(Type<CharacterConfig>& type);

    std::string name;  ///< The hero row's `configname`.

    int maxhp = 4;
    int damageMod = 400;  ///< The energy that one point of damage costs.
    float defaultGravity = 22;
    float jetpackVelocity = 8.25f;

    float dash = 6;
    float dashDuration = 0.24f;
    float dashStopDuration = 0.08f;
    float dashCooldown = 0.25f;
    LayerMask dashRaycastLayer;

    float burstDistance = 1;
    float burstExtraDistance = 0.6f;
    float burstDashupExtraDistance = 0.5f;
    float burstSpeedMod = 1.2f;
    float burstTimeMod = 1.15f;
    float burstScale = 2;
    float burstExplodeRadius = 3;
    Vec3 burstExplodeOffset{1, 0.5f, 0};
    float burstStopDuration = 0.5f;
    LayerMask burstLayer;

    float bumpBacklash = 3;
    float bumpBacklashDuration = 0.1f;
    float bumpBacklashGravityScale = 0;

    float hurtBacklash = 1;
    float hurtBacklashDuration = 0.2f;
    float hurtBacklashGravityScale = 1;
    float hurtInvincibleDuration = 3;

    float pickupComboDuration = 1.5f;
    float pickupComboStep = 0.1f;

    float dashUpCacheTime = 0.1f;
    float raycastExtra = 1.5f;
    float maxPlatformOffsetUp = 1.1f;
    float maxPlatformOffsetDown = 0.75f;

    float bulletBacklash = 1;
    float bulletBacklashDuration = 0.25f;
    float bulletBacklashGravityScale = 0;

    float enemyBacklash = 0.4f;
    float enemyBacklashDuration = 0.25f;
    float enemyBacklashGravityScale = 0;
    float enemyBacklashGravityScale2 = 1;

    float gravityFactor = 1;
    float animatorBaseSpeed = 0.8f;
    float animatorMaxSpeed = 2;
    float bounceSpeed = 12;
    float bounceGravityScale = 1.8f;
    float dashupFactor = 0.71f;
    float dashungroundFactor = 1;
    std::array<float, 4> animSpeeds{1, 1, 1, 1};  ///< For Run, Fly, Fall and Dash.

    Vec3 skelAnimOffset{0, 0, 0};
    Vec3 skelAnimScale{1, 1, 1};
    Vec3 skelAnimUIOffset{0, 0, 0};
    Vec3 skelAnimUIScale{1, 1, 1};
    std::vector<Sprite> headAvatars;  ///< Costume icons, by the costume row's `spriteindex`.
    std::vector<Sprite> bodyAvatars;
    std::vector<Sprite> packAvatars;
    Template heroTemplate;  ///< Carries a PlayerController.
    Template skelAvatar;    ///< These two carry an AvatarController.
    Template skelAvatarUI;
    Material skelAvatarUIMat;

    float comboCoinTime = 0.1f;
    bool needJetpackPS = true;  ///< Whether flying plays the jetpack's sound and flame.
    std::vector<int> comboBonusThreshold;
    std::vector<int> comboBonusRate;
    std::vector<int> comboScoreThreshold;
    std::vector<int> comboScoreRate;  ///< Percent, for every thirty steps of a combo.

    std::string groundedSound = "grounded";
    std::string dashSound = "dash";
    std::string hurtSound = "hurt";
    std::string jetpackSound = "jetpack";
};
