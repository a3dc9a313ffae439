/*
 * Drives the time scale for slow motion, pauses and short freezes. Slow motion is a countdown in
 * unscaled time that OnFrame works down, while a freeze is a routine that waits in real time. A
 * pause cancels both, so neither can set time going again under it.
 */
#include "engine/time/Routine.h"
#include "engine/tween/TableTween.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "ui/panels/UIManager.h"

void GameManager::RunTimeAt(float scale) {
    Time::SetScale(scale);
    // Shorter steps keep slow motion as smooth as full speed.
    Time::SetFixedStep(scale * defaultFixedTimestep);
}

void GameManager::ResetTimeScale() {
    RunTimeAt(timeBase);
    slowdownTimer = 0;
}

void GameManager::ResetTime() {
    timeBase = 1;
    ResetTimeScale();
}

void GameManager::SlowDown(float scale, float duration) {
    // The scale is relative to the level's pace: timeBase 1.2 and scale 0.5 run time at 0.6.
    slowdownScale = timeBase * scale;
    slowdownTimer = slowdownDuration = duration;
    isSlowdownEx = false;
    RunTimeAt(slowdownScale);
}

void GameManager::SlowDownEx(float scale, float duration) {
    SlowDown(scale, duration);
    isSlowdownEx = true;
}

void GameManager::OnFrame() {
    if (slowdownTimer <= 0) return;
    slowdownTimer = std::max(0.0f, slowdownTimer - Time::UnscaledDelta());
    // The share of time left pulls the scale from slowdownScale towards 1: from 0.2, with half the
    // duration left, it is 0.6.
    if (isSlowdownEx) Time::SetScale(Lerp(1.0f, slowdownScale, slowdownTimer / slowdownDuration));
    // Under a paused UI the timer may run out, but time must not start again from here.
    if (slowdownTimer == 0 && !UIManager::Instance().isPaused) ResetTimeScale();
}

void GameManager::SetTimeScaleForPause() {
    StopRoutines();
    Time::SetScale(0);
    // Set directly, since RunTimeAt(0) would make the physics step zero.
    Time::SetFixedStep(defaultFixedTimestep);
    slowdownTimer = 0;
    TableTween::PauseAll();
}

void GameManager::ResetTimeScaleForPause() {
    ResetTimeScale();
    TableTween::ResumeAll();
}

void GameManager::Pause() {
    if (paused) return;
    SetTimeScaleForPause();
    paused = true;
    MuffleMusic();
}

void GameManager::UnPause() {
    ResetTimeScaleForPause();
    paused = false;
    ResetBGMVolume();
}

void GameManager::Sleep(float duration, const std::string& oncomplete) {
    // Time that is already stopped belongs to a pause or another freeze; this routine's end would
    // restart it too early.
    if (Time::Scale() == 0) return;
    StopRoutines();
    StartRoutine(SleepFor(duration, oncomplete));
}

// Takes the name by value, because the routine resumes after the caller's string may be gone.
Routine GameManager::SleepFor(float duration, std::string oncomplete) {
    Time::SetScale(0);
    co_await Wait::RealSeconds(duration);
    Time::SetScale(1);
    if (!oncomplete.empty()) Player->Invoke(oncomplete, 0);
}
