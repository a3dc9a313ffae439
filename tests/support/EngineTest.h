#pragma once

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"

/// Fails the running test on any logged error that was not expected, and on an expected one that did not come.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();

    /// Errors that hold this text may come, and at least one must.
    void Expect(std::string text) { expected[std::move(text)] = false; }
    /// Everything that was logged, at any level.
    const std::vector<std::string>& Lines() const { return lines; }

private:
    void Hear(Log::Level level, std::string_view text);

    std::map<std::string, bool> expected;
    std::vector<std::string> lines;
    Log::Listener listener;
};

/// What tests do with whichever application is current.
class AppTest : public testing::Test {
protected:
    void ExpectError(std::string text) { errors.Expect(std::move(text)); }

    void Frames(int count = 1);
    /// As many frames as come nearest to this much real time.
    void Seconds(float seconds) { Frames(RoundToInt(seconds / frameTime)); }

    /// Builds and activates one object, written as in a scene.
    SceneObject& Make(std::string_view yaml, SceneObject* parent = nullptr);
    /// An active object by name or path. The test ends when there is none.
    SceneObject& Find(std::string_view path);

    /// Each of these is followed by a frame. Positions are in pixels.
    void Press(Vec2 position, int finger = 0) { Point(PointerEvent::Kind::Down, position, finger); }
    void Drag(Vec2 position, int finger = 0) { Point(PointerEvent::Kind::Move, position, finger); }
    void Release(Vec2 position, int finger = 0) { Point(PointerEvent::Kind::Up, position, finger); }

    /// The game's content, with tests/fixtures/FOLDER ahead of it.
    static std::vector<std::string> ContentWith(std::string_view folder);

    float frameTime = 1.0f / 60;
    ErrorWatch errors;

private:
    void Point(PointerEvent::Kind kind, Vec2 position, int finger);
};

/// An application with an empty scene, and the templates and scenes of tests/fixtures/engine.
class EngineTest : public AppTest {
protected:
    EngineTest() { Restart(); }

    /// A new application in place of the old.
    void Restart(std::uint64_t seed = 1);
    /// Loads scenes/NAME.yaml, which takes a frame.
    void LoadScene(std::string name);

    std::optional<Application> app;
};
