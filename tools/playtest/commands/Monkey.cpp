// A player who does anything at all.

#include "core/rules/Constants.h"
#include "core/rules/Levels.h"
#include "core/tables/Res.h"
#include "engine/time/Time.h"
#include "engine/widgets/HitTest.h"
#include "playtest/autopilot/Autopilot.h"
#include "playtest/script/Vocabulary.h"
#include "playtest/session/SaveAudit.h"
#include "playtest/session/Screen.h"
#include "playtest/session/ScreenAudit.h"
#include "support/Outcomes.h"

namespace {

// The hero is asked last, and only once a pause button can be touched and time is moving, so
// TheHero() is not called on screens without a run.
bool IsRunLive() {
    return Screen::TouchablePoint("UIPlay/PauseButton") && Time::Scale() > 0 && !TheHero().IsDead();
}

// Repeats one random act, a pause and both audits until its time is up. Acts either move the two
// fingers directly or go through script commands, and all of them draw from the one Random.
class Monkey {
public:
    // Adding the frame count gives two monkeys started at different frames of one script different
    // choices, though they share a seed.
    explicit Monkey(Script& script)
        : script(script), session(script.session), random(session.options.application.seed + Time::FrameCount()) {}

    void Play(float seconds) {
        // The clock is read only between acts, so a long act may run past the end.
        for (const double end = session.Elapsed() + seconds; session.Elapsed() < end;) {
            Act();
            session.Wait(random.Value() < 0.8f ? random.Range(0.0f, 0.3f) : random.Range(0.3f, 2.0f));
            audit.Check();
            screens.Check();
        }
        GoHome();
    }

private:
    void Act() {
        // The weights add up to 1000, so each is a share per mille and every draw finds a habit.
        // Whoever changes one must make up for it in another, or some draws will do nothing or
        // some habits come up too seldom.
        constexpr std::pair<int, void (Monkey::*)()> habits[] = {
            {340, &Monkey::TapButton}, {60, &Monkey::MashButton}, {60, &Monkey::TapTwoButtons}, {110, &Monkey::Tap},
            {80, &Monkey::Hold},       {80, &Monkey::Drag},       {70, &Monkey::SecondFinger},  {40, &Monkey::Key},
            {10, &Monkey::Background}, {10, &Monkey::Resize},     {8, &Monkey::JumpClock},      {4, &Monkey::Restart},
            {26, &Monkey::EnterLevel}, {40, &Monkey::PlayWell},   {60, &Monkey::EndRun},        {2, &Monkey::GoHome}};
        int perMille = random.Range(0, 1000);
        // Takes weights off the draw until it falls below zero: 395 less 340 is 55, and 55 less 60
        // is -5, which picks MashButton.
        for (const auto& [weight, habit] : habits)
            if ((perMille -= weight) < 0) return (this->*habit)();
    }

    Vec2 Anywhere() {
        // Drawn in a statement of their own, because C++ leaves the order of function arguments
        // open and a seed should give the same point everywhere.
        const float x = random.Value(), y = random.Value();
        return Vec2(x, y) * App().ScreenSize();
    }

    Vec2 AnyButton() {
        const std::vector<SceneObject*> buttons = Screen::Buttons();
        // A screen without buttons still gets a touch, at any point.
        return buttons.empty() ? Anywhere() : *CenterInPixels(*random.Pick(buttons));
    }

    void TapButton() { first.Hold(session, AnyButton(), Finger::tapSeconds); }
    void Tap() { first.Hold(session, Anywhere(), 0); }

    void Hold() {
        const Vec2 point = Anywhere();
        first.Hold(session, point, random.Range(0.2f, 1.5f));
    }

    void MashButton() {
        // Chosen once, so every touch lands on the same spot even if the first one changes the
        // screen.
        const Vec2 point = AnyButton();
        for (int left = random.Range(2, 6); left > 0; --left) first.Hold(session, point, 0);
    }

    void TapTwoButtons() {
        // Pressed before the first finger's tap and lifted after it, so that both are down
        // together.
        second.Press(AnyButton());
        first.Hold(session, AnyButton(), Finger::tapSeconds);
        second.Lift();
    }

    void Drag() {
        const Vec2 from = Anywhere(), to = Anywhere();
        first.Drag(session, from, to, random.Range(0.05f, 0.5f), 0);
    }

    void SecondFinger() {
        // The finger stays down after this act, so the following ones happen with it held, until
        // this habit comes up again or another act lifts it.
        second.IsDown() ? second.Lift() : second.Press(random.Value() < 0.5f ? Anywhere() : AnyButton());
    }

    void Key() {
        constexpr const char* keys[] = {"Z", "X", "Space", "Left Shift", "Escape", "Return", "Backspace", "F3", "F6"};
        Run({"key", random.Pick(keys)});
        Run({"type", std::to_string(random.Range(0, 1000))});
    }

    void Background() {
        Run({"background"});
        session.Wait(random.Value());
        Run({"foreground"});
    }

    void Resize() {
        constexpr const char* sizes[] = {"1280x720", "960x720", "1280x548", "1920x1080", "800x450"};
        Run({"resize", random.Pick(sizes)});
    }

    void JumpClock() {
        constexpr const char* spans[] = {"1m", "20m", "3h", "1d"};
        Run({"skip", random.Pick(spans)});
        Run({"shift-date", std::to_string(random.Range(-100'000, 100'000))});
    }

    void Restart() {
        if (random.Value() < 0.5f) audit.Kill();
        session.Close();
        constexpr float frameRates[] = {30, 60, 144};
        // Set between closing and launching, so a session keeps one frame rate throughout.
        session.frameTime = 1 / random.Pick(frameRates);
        audit.Watch();
        Run({"launch"});
    }

    /// Few of its taps lead as far as a level.
    void EnterLevel() {
        // Only goes on from the home screen, where the hero tab can be touched.
        if (!Screen::TouchablePoint("UIHome/HeroTab")) return;
        const int levels = static_cast<int>(Res::Instance().levelConfigs->size());
        // The smaller of the two bounds the draw, so a player who has passed the last level is not
        // sent to one the table lacks. Adding 1 makes the lowest level 1.
        const int level = random.Range(0, std::min(MyDebug::GetCurrentLevel(), levels)) + 1;
        // Asked before the session is closed, like the level above.
        const bool mayBeEndless = MyDebug::GetStarNum() >= Res::Instance().endlessConfig->starThreshold;
        session.Close();
        audit.Watch();
        Run({"enter", mayBeEndless && random.Value() < 0.4f ? "endless" : std::to_string(level)});
    }

    void PlayWell() {
        if (!IsRunLive()) return;
        // A finger left down by an earlier act would play along with the pilot.
        second.Lift();
        Autopilot pilot({});
        const auto isOver = [&] {
            pilot.Tick(session.frameTime);
            return !IsRunLive();
        };
        // The result is ignored on purpose: running out of time is as good an end as the run being
        // over.
        session.WaitUntil(isOver, random.Range(2.0f, 20.0f));
        pilot.LetGo();
    }

    /// Left to itself it would seldom see the screens that follow a run.
    void EndRun() {
        if (!IsRunLive() || GameManager::Instance().isTutorial) return;
        CompleteMissions(random.Range(0, MyDebug::maxStar + 1));
        if (random.Value() < 0.5f) CompleteDailyMission(random.Range(0, MissionManager::dailyMissionMaxNum));
        // The condition groups as (endless or 0.4) ? lose : clear. An endless run is therefore
        // always lost, and any other in four cases out of ten.
        MyDebug::IsEndlessLevel() || random.Value() < 0.4f ? LoseRun() : ClearStage();
    }

    void GoHome() {
        // go-home holds a Finger(1) of its own, the same number as `second`, so this one has to be
        // up first.
        second.Lift();
        Run({"go-home"});
        // go-home returns only once the start button can be touched, so this check sees the home
        // screen.
        screens.CheckAtRest();
    }

    void Run(const std::vector<std::string>& words) { script.RunCommand(words); }

    Script& script;
    // Has to stay above the two audits: members are initialised in the order of their declaration,
    // and both are built from it.
    Session& session;
    SaveAudit audit{session};
    ScreenAudit screens{session};
    Random random;
    // The first finger is down only within an act; the second may stay down from one act to the
    // next.
    Finger first{0}, second{1};
};

const bool added = AddCommands({
    {"monkey", 1, [](Script& script, Words time) { Monkey(script).Play(ToSeconds(time[0])); }},
});

}  // namespace
