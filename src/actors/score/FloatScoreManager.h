#pragma once

#include "core/base/Singleton.h"
#include "engine/content/Template.h"

class Label;
class RectTransform;

/// A label that counts points as it rises, then carries them to the score counter.
class FloatScoreController : public Behaviour {
public:
    static void Describe(Type<FloatScoreController>& type);

    void AddScore(int add);
    void DoFloat();

private:
    void OnSpawned() override;
    void OnFrame() override;
    void FloatOver();

    Ref<Label> scoreText;
    Ref<RectTransform> rectTransform;
    Ref<SceneObject> scoreTransform;
    float floatSpeed = 10;
    int score = 0;
    Sequence sequence;
};

/// Gathers points that come in quick succession on one label. It is anchored to the middle of the interface.
class FloatScoreManager : public Singleton<FloatScoreManager> {
public:
    static void Describe(Type<FloatScoreManager>& type);

    void AddScore(int add);

    Ref<RectTransform> rectTransform;

private:
    void OnFrame() override;

    Template labelTemplate;
    float duration = 0.15f;  ///< The quiet time after which the label leaves.
    Ref<FloatScoreController> currFloatScore;
    float timer = 0;
};
