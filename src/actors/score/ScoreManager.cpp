/*
 * Keeps two sums: the score itself, which grows at once, and the number shown, which may lag until
 * a flying label delivers its points.
 */
#include "actors/score/ScoreManager.h"

#include "actors/hero/PlayerController.h"
#include "actors/score/FloatScoreManager.h"
#include "core/events/MsgType.h"
#include "engine/content/Type.h"
#include "engine/text/Format.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "run/flow/GameManager.h"

AUTHORABLE(ScoreManager);

void ScoreManager::Describe(Type<ScoreManager>& type) {
    type.Required("scoreTextMesh", &ScoreManager::scoreTextMesh)
        .Required("rectTransform", &ScoreManager::rectTransform)
        .Field("scoreImage", &ScoreManager::scoreImage);
}

void ScoreManager::OnStart() {
    AddScoreUI(0);
    // A bonus of 20 gives a rate of 1.2.
    rate = static_cast<float>(TheHero().ScoreBonus()) / 100 + 1;
}

void ScoreManager::AddScore(int add, bool directAdd) {
    // Rounded per award, and the same rounded points go to both sums, so they end up equal.
    const int points = RoundToInt(static_cast<float>(add) * rate);
    currscore += points;
    if (directAdd) {
        AddScoreUI(points);
    } else {
        FloatScoreManager::Instance().AddScore(points);
    }
    MsgType::Score.Broadcast(currscore);
}

void ScoreManager::AddScoreUI(int add) {
    currscoreUI += add;
    if (scoreTextMesh) scoreTextMesh->SetText(FormatNumber(currscoreUI, "n0"));
}

void ScoreManager::RestoreScore(int score) {
    // Clears the shown sum first; otherwise restoring 200 over a shown 50 would read 250.
    ResetScore();
    currscore = score;
    AddScoreUI(score);
    MsgType::Score.Broadcast(currscore);
}
