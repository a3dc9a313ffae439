#pragma once

#include "engine/content/Template.h"
#include "run/level/MissileWarning.h"

/// Announces a missile at the screen's edge, sliding towards the hero's height, and then launches it.
class UIBulletWarning : public MissileWarning {
public:
    static void Describe(Type<UIBulletWarning>& type);

    void Shoot() override;

private:
    void OnSpawned() override;
    void OnFrame() override;
    void OnCameraMove();

    Template missileTemplate;  ///< From the left edge comes its twin, whose name ends in "_R".
    Ref<SceneObject> ui;       ///< What shakes.
    float bulletOffset = 1;
    float time = 2;  ///< Unless the level has its own.
    float shake = 0.1f;
    float followSpeed = 3;
    Ref<SceneObject> uitransform;  ///< What pops in.
    bool needListener = false;     ///< It waits for a "ShootEvent", however long that takes.
    bool isReverse = false;
};
