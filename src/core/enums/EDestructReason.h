#pragma once

/// What destroyed something. Every crash message carries one.
enum class EDestructReason {
    None,                ///< No crash: a plain contact, or a bubble bumped by a landing.
    Dash,                ///< The hero's dash or its stop window.
    Dashup,              ///< A dash upward or in flight.
    Powerup,             ///< The hero in power-up mode, and the Midas touch.
    Invicible,           ///< The hero while it cannot be hurt.
    Bullet,              ///< A straight missile.
    BumpedBullet,        ///< A straight missile that the hero knocked away.
    BulletExplode,       ///< The explosion of such a missile.
    CurveBullet,         ///< A curving missile.
    CurveBumpedBullet,   ///< A curving missile that the hero knocked away.
    CurveBulletExplode,  ///< The explosion of such a missile.
    TNTExplode,          ///< An oil drum's explosion.
    BumpedEnemy,         ///< A knocked robot.
    Drop,                ///< Falling debris.
    Falldown,            ///< A falling explosive.
    Stomp,               ///< The hero landing on it.
    Burst,               ///< The hero's burst.
    SkillFireball,       ///< The fireball.
    BoomWave,            ///< The wave at the end of a power-up or skill.
};
