#pragma once

#include "actors/energy/EnergyController.h"
#include "core/events/MsgType.h"
#include "support/RunTest.h"

/// A hero that runs on open ground and loses no energy to the drain. Tests put things in its way.
class HeroTest : public RunTest {
protected:
    static constexpr float ground = -5, ceiling = 5;

    void RunInTheOpen(int levelIndex = 0) {
        DefineChunks("{name: Open0000, length: 5000, map: .}");
        StartRun(levelIndex, {"Open0000"});
        Energy().SetDecreaseMod(0);
        Seconds(0.5f);
    }
    /// A new game at another frame rate.
    void RunAt(float framesASecond) {
        StartAfresh();
        frameTime = 1 / framesASecond;
        RunInTheOpen();
    }

    static PlayerController& Hero() { return TheHero(); }
    static EnergyController& Energy() { return EnergyController::Instance(); }
    static float Feet() { return Hero().Bounds().min.y; }

    /// A tile `ahead` of the hero's centre, with its own centre `height` above the ground.
    static SceneObject& Put(std::string_view name, float ahead, float height = 0.5f) {
        return *Level().SpawnTile(name, {HeroX() + ahead, ground + height});
    }
    static void PutWall(float ahead) {
        for (float height : {0.5f, 1.5f, 2.5f}) Put("Crate", ahead, height);
    }
    static void LiftTo(float height) { Hero().Object().Translate({0, ground + height - Feet()}); }

    /// The highest that the feet get above the ground within this time.
    float PeakWithin(float seconds) {
        float peak = Feet();
        for (int frame = 0; frame < RoundToInt(seconds / frameTime); ++frame, Frames()) peak = std::max(peak, Feet());
        return peak - ground;
    }
    void FinishDash() {
        RunUntil([] { return !Hero().IsDashing(); });
    }
};
