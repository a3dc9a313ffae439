// Shows the interface's effects directly, so that they can be looked at without playing up to them.

#include "actors/hero/PlayerController.h"
#include "engine/pool/Pool.h"
#include "playtest/script/Vocabulary.h"
#include "run/flow/GameManager.h"
#include "ui/panels/UIManager.h"
#include "ui/text/SlideText.h"
#include "ui/toasts/Toasts.h"
#include "ui/widgets/Countdown.h"

namespace {

// A position counts only when both of its coordinates are given; otherwise the message goes to
// 0.5, 0.5. The first word is handed on last, after the message and the position.
void Toast(Script&, Words arguments) {
    const Vec2 viewport = arguments.size() > 3 ? Vec2(ToNumber(arguments[2]), ToNumber(arguments[3])) : Vec2(0.5f);
    MyDebug::ShowMsg(arguments[1], viewport, arguments[0]);
}

void CountDown(Script&, Words from) {
    UIManager::Instance().countdown->Do(RoundToInt(ToNumber(from[0])), {}, 0, 1);
}

// The number beside a name is how few words the command needs: toast reads two and looks for more.
const bool addedCommands = AddCommands({
    {"toast", 2, Toast},
    {"banner", 1, [](Script&, Words text) { SlideText::Show(Joined(text), UIManager::Instance().Object()); }},
    {"count-down", 1, CountDown},
    {"cut-in", 0, [](Script&, Words) { TheHero().SkillStart(); }},
    {"set-timescale", 1, [](Script&, Words scale) { Time::SetScale(ToNumber(scale[0])); }},
});

// The detail is what follows the dot, here the name of a pool.
const bool addedReadings = AddReadings({
    {"spawned", [](Script&, std::string_view pool) { return std::to_string(Pool::Named(pool).Spawned().size()); }},
});

}  // namespace
