/*
 * Gives the test fixtures their means to act on an application and to judge its log. Time moves in
 * equal steps through Frames, and pointer events and scene loads step one frame themselves, so a
 * test can look at their effect at once.
 */
#include "support/EngineTest.h"

#include "engine/base/BuildInfo.h"
#include "engine/content/Build.h"
#include "engine/content/Templates.h"
#include "engine/scene/Scenes.h"

ErrorWatch::ErrorWatch() : listener([this](Log::Level level, std::string_view text) { Hear(level, text); }) {}

// The fixtures hold the watch in their base class, so it outlives their application and also hears
// errors logged while that shuts down.
ErrorWatch::~ErrorWatch() {
    for (const auto& [text, came] : expected) EXPECT_TRUE(came) << "no error held: " << text;
}

void ErrorWatch::Hear(Log::Level level, std::string_view text) {
    lines.emplace_back(text);
    if (level != Log::Level::Error) return;
    bool isExpected = false;
    // The loop goes on after a match, since one line may meet several expectations.
    for (auto& [part, came] : expected)
        if (Contains(text, part)) isExpected = came = true;
    EXPECT_TRUE(isExpected) << "unexpected error: " << text;
}

void AppTest::Frames(int count) {
    for (int i = 0; i < count; ++i) App().Frame(frameTime);
}

SceneObject& AppTest::Make(std::string_view yaml, SceneObject* parent) {
    const Node source = App().Use<Templates>().Expand(Node::Parse(yaml, "test"));
    SceneObject& object = BuildObject(source);
    object.SetParent(parent, SceneObject::Keep::Local);
    // Activation comes last, so the object already has its parent when it wakes.
    object.SetActive(IsAuthoredActive(source));
    return object;
}

SceneObject& AppTest::Find(std::string_view path) {
    SceneObject* found = TheWorld().Find(path);
    if (!found) throw std::runtime_error(fmt::format("no active object {}", path));
    return *found;
}

std::vector<std::string> AppTest::ContentWith(std::string_view folder) {
    return {fmt::format("{}/tests/fixtures/{}", BuildInfo::SourceFolder(), folder), BuildInfo::ContentFolder()};
}

void AppTest::Point(PointerEvent::Kind kind, Vec2 position, int finger) {
    TheInput().Push(PointerEvent{kind, finger, position});
    Frames();
}

void EngineTest::Restart(std::uint64_t seed) {
    // The old application is destroyed before the new one is made, so the two never overlap.
    app.emplace(ApplicationOptions{.seed = seed, .contentFolders = ContentWith("engine")});
}

void EngineTest::LoadScene(std::string name) {
    TheScenes().SetNames({std::move(name)});
    TheScenes().Load(0);
    Frames();
}
