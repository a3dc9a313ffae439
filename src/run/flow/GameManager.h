#pragma once

#include "core/base/Singleton.h"

class AudioSource;
class RunHero;
class Scenes;

/// Starts and ends runs, owns the time scale and the music, and keeps what must outlast a change of scene.
class GameManager : public PersistentSingleton<GameManager> {
public:
    static void Describe(Type<GameManager>& type);

    // The run

    void GameStart();
    /// Closes the run's books. It is saved once, and not at all when the player quit.
    void GameStop(bool isQuit);
    /// Ends the run. Unless the player quit or it was over already, the end screens come after `delay` seconds.
    void KillPlayer(float delay, bool isQuit);
    /// Loads the current scene again.
    void Retry();
    /// Starts to load a scene, which is held back until the caller allows its activation.
    Scenes& Load(int index);
    /// Makes the coming run the tutorial, when that is unfinished and no level was chosen. A tutorial always
    /// runs with none chosen.
    void CheckTutorial();

    bool IsGameStarted() const { return isGameStarted; }
    /// Started, and not over.
    bool IsRunning() const { return isGameStarted && !isGameOver; }
    /// The developer's switch: top speed, and an empty level that never ends.
    bool TestFlag() const;
    int LoadCount() const { return loadCount; }

    // Time

    /// Holds time at `timeBase` x `scale` for `duration` real seconds. Gameplay mostly wants "run/flow/SlowMotion.h".
    void SlowDown(float scale, float duration);
    /// The same, but it eases back to 1.
    void SlowDownEx(float scale, float duration);
    /// Runs time at `timeBase`, ending any slow motion.
    void ResetTimeScale();
    /// Stops time without being `Paused`, as cut-ins do.
    void SetTimeScaleForPause();
    void ResetTimeScaleForPause();
    void Pause();
    void UnPause();
    bool Paused() const { return paused; }
    /// Stops time for `duration` real seconds, then calls the hero's operation `oncomplete`, if one is named.
    void Sleep(float duration, const std::string& oncomplete);
    /// Presses the pause button if the player is in the middle of a run.
    void CheckApplicationPause();

    // Music

    void PlayBGM();
    /// Sets the music to a share of its track's own volume.
    void LowerBGMVolume(float rate);
    void ResetBGMVolume() { LowerBGMVolume(1); }

    Ref<RunHero> Player;  ///< Empty outside the run scene.
    Ref<AudioSource> bgm;
    int levelIndex = -1;  ///< The chosen level's number less 1; -1 before any is chosen.
    bool isGameStarted = false;
    bool isGameOver = false;
    bool isTutorial = false;
    int tutorialIndex = 0;
    float timeBase = 1;  ///< The level's own pace. A new value shows at the next change of the time scale.

    int HomeInitTab = 1;            ///< The tab that the home screen opens on.
    bool HomeAbilityFirst = false;  ///< The home scene opens on the hero's abilities.
    bool HomeOptionsFirst = false;  ///< The home scene opens on the options, over the tab that it opens on.
    bool IsLogin = false;           ///< Still on the way in from the start-up scene.

    bool testFlag = false;

private:
    void OnFirstCreate() override;
    void OnFrame() override;
    void OnApplicationPause(bool inBackground) override;

    void CheckOnSceneLoaded();
    void ResetOnSceneLoaded();
    void StartAnalytics();
    /// What every way out of a run does first.
    void LeaveRun();
    void MuffleMusic();

    void ResetTime();
    void RunTimeAt(float scale);
    Routine SleepFor(float duration, std::string oncomplete);

    int TargetFrameRate = 300;
    int loadCount = 0;
    bool paused = false;

    float defaultFixedTimestep = 0.025f;
    float slowdownTimer = 0;
    float slowdownDuration = 1;
    float slowdownScale = 0;
    bool isSlowdownEx = false;
};

/// The run's hero. Throws when there is none.
RunHero& TheRunHero();
