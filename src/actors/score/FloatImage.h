#pragma once

#include "core/base/Singleton.h"
#include "engine/content/Template.h"

/// Floats a picture over the hero.
class FloatImage : public Singleton<FloatImage> {
public:
    static void Describe(Type<FloatImage>& type);

    void AddDown(Vec2 pos);
    void AddUp(Vec2 pos);

private:
    Template imageDownTemplate;
    Template imageUpTemplate;
};

/// One picture, which follows the hero as it drifts. Its animation ends it.
class FloatImageController : public Behaviour {
public:
    static void Describe(Type<FloatImageController>& type);

    void Despawn();

private:
    void OnSpawned() override { timer = 0; }
    void OnFrame() override;

    float offsetY = 0.5f;
    float duration = 0.5f;
    float timer = 0;
};
