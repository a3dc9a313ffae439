#pragma once

#include "engine/scene/Behaviour.h"

/// The missile patterns, for a chunk's event zones to call. Each puts up warning markers, which launch the missiles.
class BulletSpawn : public Behaviour {
public:
    static void Describe(Type<BulletSpawn>& type);

    /// An early hint, which follows the hero for a long while.
    void Follow();

    // One marker at this object's height. "_R" comes from behind; "NL" needs a listener: it waits for a "ShootEvent".
    void Shoot() { ShootLevel("BulletWarning"); }
    void Shoot_R() { ShootLevel("BulletWarning", true); }
    void ShootNL() { ShootLevel("BulletWarningNL"); }
    void ShootNL_R() { ShootLevel("BulletWarningNL", true); }
    void ShootCurve() { ShootLevel("CurveBulletWarning"); }
    void ShootCurveDown() { ShootLevel("CurveBulletWarningDown"); }
    void ShootCurveNL() { ShootLevel("CurveBulletWarningNL"); }
    void ShootCurveDownNL() { ShootLevel("CurveBulletWarningDownNL"); }
    /// Three, each higher and later than the last.
    void WarningMultiShoot();

    // At the hero's height.
    void AimShoot();
    /// For an experienced player, every other one is a curved missile instead.
    void AimShootRand();
    /// A column, from the top down or from the bottom up.
    void AimMultiShoot(int num);
    void AimMultiShootCurve(int num);
    void AimMultiRandShootCurve();

private:
    static void Shoot(std::string_view marker, Vec2 position);
    void Shoot(std::string_view marker, Vec2 position, float delay);
    Routine ShootCo(std::string marker, Vec2 position, float delay);

    /// Near wherever the hero is when the marker goes up.
    static void ShootEx(std::string_view marker);
    void ShootEx(std::string_view marker, float delay);
    Routine ShootExCo(std::string marker, float delay);

    void ShootLevel(std::string_view marker, bool isReverse = false);
    void ShootCurves(int count, float interval);
};
