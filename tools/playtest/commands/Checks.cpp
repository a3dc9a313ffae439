// Waiting, looking and judging.

#include <filesystem>

#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "playtest/script/Vocabulary.h"
#include "playtest/session/Screen.h"

namespace {

// The condition may end in "within" and a time. At least one word must stand before these two,
// hence the test for more than two words.
void WaitFor(Script& script, Words condition) {
    constexpr float usualLimit = 30;
    const bool hasLimit = condition.size() > 2 && condition[condition.size() - 2] == "within";
    const float limit = hasLimit ? ToSeconds(condition.back()) : usualLimit;
    // The limit has to be read before its words are cut off, and they must be gone before the rest
    // is judged.
    if (hasLimit) condition = condition.first(condition.size() - 2);
    if (!script.session.WaitUntil([&] { return script.Holds(condition); }, limit))
        throw std::runtime_error(fmt::format("after {} s still not so: {}", limit, script.Explain(condition)));
}

// Judges once, at this moment, and lets no frame pass, unlike WaitFor.
void Expect(Script& script, Words condition) {
    if (!script.Holds(condition)) throw std::runtime_error("not so: " + script.Explain(condition));
}

void Shot(Script& script, Words name) {
    // This comes before the test for a folder, so the command makes the same demand on the session
    // whether or not pictures are kept.
    script.session.Opened();
    if (script.session.shotFolder.empty()) return;
    const std::filesystem::path file = std::filesystem::path(script.session.shotFolder) / name[0];
    // A name may hold folders of its own, which are made here.
    std::filesystem::create_directories(file.parent_path());
    if (!TheGraphics().CaptureScreen().SavePng(file)) throw std::runtime_error("cannot write " + file.string());
}

void PrintTree(const SceneObject& object, int depth) {
    // An inactive object hides its whole branch, active children included.
    if (!object.IsActive()) return;
    const Label* label = object.Get<Label>();
    fmt::print("{:{}}{} ({:.2f}, {:.2f}) {}\n", "", depth * 2, object.name, object.Position().x, object.Position().y,
               label ? label->Text() : "");
    for (const SceneObject* child : object.Children()) PrintTree(*child, depth + 1);
}

void Tree(Script& script, Words path) {
    script.session.Opened();
    if (!path.empty()) return PrintTree(Screen::Find(path[0]), 0);
    for (const SceneObject* object : TheWorld().Objects())
        if (!object->Parent()) PrintTree(*object, 0);
}

// Initialising this constant is what registers the commands.
const bool added = AddCommands({
    {"wait", 1, [](Script& script, Words time) { script.session.Wait(ToSeconds(time[0])); }},
    {"wait-for", 1, WaitFor},
    {"expect", 1, Expect},
    {"remember", 2,
     [](Script& script, Words words) { script.variables[words[0]] = script.Evaluate(words.subspan(1)); }},
    {"default", 2,
     [](Script& script, Words words) {
         // The value is not even evaluated when the variable exists, so an earlier "remember"
         // wins.
         if (!script.variables.contains(words[0])) script.variables[words[0]] = script.Evaluate(words.subspan(1));
     }},
    {"allow-error", 1, [](Script& script, Words text) { script.session.AllowError(Joined(text)); }},
    {"shot", 1, Shot},
    {"print", 1, [](Script& script, Words words) { fmt::print("{}\n", script.Explain(words)); }},
    {"tree", 0, Tree},
});

}  // namespace
