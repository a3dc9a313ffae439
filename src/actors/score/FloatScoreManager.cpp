/*
 * Collects points on a rising label and then flies them to the score counter. The manager holds at
 * most one label that is still counting and restarts a short timer with each award. When the timer
 * runs out it lets go of the label, which travels on its own, hands its sum to ScoreManager and
 * despawns.
 */
#include "actors/score/FloatScoreManager.h"

#include "actors/score/ScoreManager.h"
#include "engine/content/Type.h"
#include "engine/pool/Pool.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/panels/UIManager.h"

namespace {
constexpr float swollenScale = 2;
constexpr float settleTime = 0.4f;
constexpr float pulseTime = 0.05f;
constexpr float flightTime = 0.6f;
constexpr float counterFromRightEdge = 62;
}  // namespace

AUTHORABLE(FloatScoreController);

void FloatScoreController::Describe(Type<FloatScoreController>& type) {
    type.Required("scoreText", &FloatScoreController::scoreText)
        .Required("rectTransform", &FloatScoreController::rectTransform)
        .Field("scoreTransform", &FloatScoreController::scoreTransform)
        .Field("floatSpeed", &FloatScoreController::floatSpeed);
}

void FloatScoreController::OnSpawned() {
    score = 0;
    sequence = {};
    // DoFloat reads the height above this zero as the distance risen, so the start must be exact.
    rectTransform->SetAnchoredPosition({0, 0});
    Object().SetLocalScale(swollenScale);
    Scale(*this, 1, settleTime);
}

void FloatScoreController::OnFrame() {
    // During the flight the tweens own the position; rising as well would push the label off its
    // target.
    if (sequence.IsPlaying()) return;
    rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() + Vec2(0, floatSpeed * Time::Delta()));
}

void FloatScoreController::AddScore(int add) {
    score += add;
    scoreText->SetText(std::to_string(score));
}

void FloatScoreController::DoFloat() {
    const float risen = rectTransform->AnchoredPosition().y;
    const Vec2 start = FloatScoreManager::Instance().rectTransform->AnchoredPosition() + Vec2(0, risen);
    // Half the interface's size is its top right corner as seen from the middle. At 800 by 480
    // that is (400, 240), which puts the counter's x at 338.
    const Vec2 topRight = UIManager::Instance().rootTransform->Size() / 2.0f;
    const Vec2 counter =
        topRight + Vec2(-counterFromRightEdge, ScoreManager::Instance().rectTransform->AnchoredPosition().y);

    sequence = NewSequence().OnComplete([this] { FloatOver(); });
    // The label rises floatSpeed per second, so this holds after roughly a second of counting.
    // Only then does it pulse before leaving.
    const bool hasCountedLong = risen > floatSpeed;
    if (hasCountedLong) sequence.Append(Scale(*this, swollenScale, pulseTime).Yoyo(2));
    sequence.Append(MoveAnchoredY(*this, counter.y - start.y, flightTime).Relative().Ease(Ease::Linear));
    // Runs together with the vertical move. Starting slowly against a steady climb, it bends the
    // path: up first, then to the right.
    sequence.Join(MoveAnchoredX(*this, counter.x - start.x, flightTime).Relative().Ease(Ease::InCubic));
}

void FloatScoreController::FloatOver() {
    // Only now does the shown number catch up with points that ScoreManager already counted.
    ScoreManager::Instance().AddScoreUI(score);
    Despawn(Object());
}

AUTHORABLE(FloatScoreManager);

void FloatScoreManager::Describe(Type<FloatScoreManager>& type) {
    type.Required("labelTemplate", &FloatScoreManager::labelTemplate)
        .Field("duration", &FloatScoreManager::duration)
        .Required("rectTransform", &FloatScoreManager::rectTransform);
}

void FloatScoreManager::AddScore(int add) {
    if (!currFloatScore)
        currFloatScore = Pool::Named("FloatUI").Spawn<FloatScoreController>(
            labelTemplate, Placement{Object().Position(), {}, &Object()});
    currFloatScore->AddScore(add);
    // Each award restarts the wait, so a steady stream stays on one label.
    timer = duration;
}

void FloatScoreManager::OnFrame() {
    if (!currFloatScore) return;
    timer -= Time::Delta();
    // The slot is emptied before the label leaves, so points won during its flight start a new
    // one.
    if (timer <= 0) std::exchange(currFloatScore, nullptr)->DoFloat();
}
