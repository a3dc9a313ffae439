#pragma once

#include "core/base/Singleton.h"
#include "engine/base/Color.h"
#include "engine/content/Template.h"

class Label;

/// Pops up coin values and short texts at places in the world.
class FloatText : public Singleton<FloatText> {
public:
    static void Describe(Type<FloatText>& type);

    /// The template "CoinUp" and `score`, after `delay` of real time. Pitch 0 joins the hero's chain of coin sounds.
    void AddScore(int score, Vec2 pos, const std::string& audioname, float pitch, float delay = 0);
    /// "+" and `score` as a text, in that score's colour.
    void AddScore(int score, Vec2 pos);
    void Add(std::string text, Vec2 pos, Color color);

    /// What the next text shows.
    std::string currText;
    Color currColor;

private:
    Routine AddScoreLater(int score, Vec2 pos, std::string audioname, float pitch, float delay);

    std::vector<Color> scoreColors;
    Template textTemplate;
};

/// One floating text. Its animation ends it.
class FloatTextController : public Behaviour {
public:
    static void Describe(Type<FloatTextController>& type);

    void Despawn();

private:
    void OnSpawned() override;
    void OnFrame() override;

    Ref<Label> text;
    float offsetY = 0.5f;
    float duration = 0.5f;
};
