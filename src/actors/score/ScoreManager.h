#pragma once

#include "core/base/Singleton.h"

class Image;
class Label;
class RectTransform;

/// The run's score, and the counter that shows it.
class ScoreManager : public Singleton<ScoreManager> {
public:
    static void Describe(Type<ScoreManager>& type);

    int Score() const { return currscore; }
    /// Adds points, times the hero's bonus. Unless `directAdd`, the counter gets them when their label has flown in.
    void AddScore(int add, bool directAdd);
    /// Adds to the number shown, and not to the score.
    void AddScoreUI(int add);
    /// The label keeps its number until the next points.
    void ResetScore() { currscore = currscoreUI = 0; }
    /// Brings back an earlier score exactly: it has had its bonus.
    void RestoreScore(int score);

    Ref<RectTransform> rectTransform;

private:
    void OnStart() override;

    Ref<Label> scoreTextMesh;
    Ref<Image> scoreImage;
    int currscore = 0;
    int currscoreUI = 0;
    float rate = 1;
};
