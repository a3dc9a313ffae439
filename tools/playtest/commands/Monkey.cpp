// A player who does anything at all.

#include "engine/time/Time.h"
#include "engine/widgets/HitTest.h"
#include "playtest/script/Vocabulary.h"
#include "playtest/session/SaveAudit.h"
#include "playtest/session/Screen.h"

namespace {

class Monkey {
public:
    explicit Monkey(Script& script)
        : script(script), session(script.session), random(session.options.application.seed + Time::FrameCount()) {}

    void Play(float seconds) {
        for (const double end = session.Elapsed() + seconds; session.Elapsed() < end;) {
            Act();
            session.Wait(random.Value() < 0.8f ? random.Range(0.0f, 0.3f) : random.Range(0.3f, 2.0f));
            audit.Check();
        }
        second.Lift();
    }

private:
    void Act() {
        constexpr std::pair<int, void (Monkey::*)()> habits[] = {
            {418, &Monkey::TapButton}, {60, &Monkey::MashButton}, {60, &Monkey::TapTwoButtons}, {150, &Monkey::Tap},
            {100, &Monkey::Hold},      {80, &Monkey::Drag},       {60, &Monkey::SecondFinger},  {40, &Monkey::Key},
            {10, &Monkey::Background}, {10, &Monkey::Resize},     {8, &Monkey::JumpClock},      {4, &Monkey::Restart}};
        int perMille = random.Range(0, 1000);
        for (const auto& [weight, habit] : habits)
            if ((perMille -= weight) < 0) return (this->*habit)();
    }

    Vec2 Anywhere() {
        const float x = random.Value(), y = random.Value();
        return Vec2(x, y) * App().ScreenSize();
    }

    Vec2 AnyButton() {
        const std::vector<SceneObject*> buttons = Screen::Buttons();
        return buttons.empty() ? Anywhere() : *CenterInPixels(*random.Pick(buttons));
    }

    void TapButton() { first.Hold(session, AnyButton(), Finger::tapSeconds); }
    void Tap() { first.Hold(session, Anywhere(), 0); }

    void Hold() {
        const Vec2 point = Anywhere();
        first.Hold(session, point, random.Range(0.2f, 1.5f));
    }

    void MashButton() {
        const Vec2 point = AnyButton();
        for (int left = random.Range(2, 6); left > 0; --left) first.Hold(session, point, 0);
    }

    void TapTwoButtons() {
        second.Press(AnyButton());
        first.Hold(session, AnyButton(), Finger::tapSeconds);
        second.Lift();
    }

    void Drag() {
        const Vec2 from = Anywhere(), to = Anywhere();
        first.Drag(session, from, to, random.Range(0.05f, 0.5f), 0);
    }

    void SecondFinger() { second.IsDown() ? second.Lift() : second.Press(Anywhere()); }

    void Key() {
        constexpr const char* keys[] = {"Z", "X", "Space", "Left Shift", "Escape", "Return", "Backspace"};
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
        audit.Watch();
        Run({"launch"});
    }

    void Run(const std::vector<std::string>& words) { script.RunCommand(words); }

    Script& script;
    Session& session;
    SaveAudit audit{session};
    Random random;
    Finger first{0}, second{1};
};

const bool added = AddCommands({
    {"monkey", 1, [](Script& script, Words time) { Monkey(script).Play(ToSeconds(time[0])); }},
});

}  // namespace
