// A player who only wants to get back to the home screen.

#include "engine/base/Strings.h"
#include "engine/widgets/HitTest.h"
#include "playtest/script/Vocabulary.h"
#include "playtest/session/Screen.h"

namespace {

constexpr float patience = 900;
constexpr float glance = 0.6f;

bool LeadsOut(const SceneObject* button) {
    constexpr std::string_view words[] = {"Close", "Back", "Home", "Leave", "Pause", "Decline", "Skip"};
    return std::ranges::any_of(words, [button](std::string_view word) { return Contains(button->name, word); });
}

/// Mostly takes a button that looks like a way out. The tutorial has none, and is fumbled through.
void GoHome(Script& script, Words) {
    Session& session = script.session;
    Random random(session.options.application.seed);
    Finger held(1);
    for (const double end = session.Elapsed() + patience; !Screen::TouchablePoint("UIHome/StartButton");) {
        if (session.Elapsed() > end) throw std::runtime_error("there is no way home");

        std::vector<SceneObject*> buttons = Screen::Buttons();
        if (std::ranges::any_of(buttons, LeadsOut) && random.Value() < 0.8f)
            std::erase_if(buttons, std::not_fn(LeadsOut));
        // A reward card has no button: it takes a touch anywhere.
        const auto point = buttons.empty() ? Screen::NamedPoint("center") : CenterInPixels(*random.Pick(buttons));
        Finger(0).Hold(session, *point, Finger::tapSeconds);
        held.Lift();
        if (!Screen::FindAll("UITutorial").empty() && random.Value() < 0.5f)
            held.Press(*Screen::NamedPoint(random.Value() < 0.5f ? "left" : "right"));
        session.Wait(glance);
    }
    held.Lift();
}

const bool added = AddCommands({{"go-home", 0, GoHome}});

}  // namespace
