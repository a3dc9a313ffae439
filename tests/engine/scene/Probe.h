/*
 * Lets a test watch and steer the hooks that the engine calls on a behaviour. Each hook goes
 * through one private method, which writes an entry into a diary shared by the whole application
 * and then runs the code a test has stored under the hook's name. The fixture makes such objects
 * and empties the diary after their first frame, so a test reads only what follows.
 */
#pragma once

#include "engine/content/EventList.h"
#include "engine/content/Template.h"
#include "support/EngineTest.h"

/// What the probes of an application have been through, as "Object.Hook".
struct Diary : Service {
    /// Gives the entries and forgets them.
    static std::string Take() { return std::exchange(App().Use<Diary>().text, ""); }
    static void Note(std::string_view entry) {
        std::string& text = App().Use<Diary>().text;
        // One space parts two entries and none leads, so "Box.Ping" and then "game" read "Box.Ping
        // game".
        text += (text.empty() ? "" : " ") + std::string(entry);
    }

    std::string text;
};

/// Notes its hooks in the diary, and runs a test's code inside them.
class Probe : public Behaviour {
public:
    enum class Mood { Calm, Cross };

    static void Describe(Type<Probe>& type) {
        type.Field("number", &Probe::number).Field("mood", &Probe::mood).Field("other", &Probe::other);
        type.Field("source", &Probe::source).Field("event", &Probe::event).Field("frames", &Probe::notesFrames);
        type.Operation("Ping", &Probe::Ping).Operation("Say", &Probe::Say).Operation("Fire", &Probe::Fire);
    }

    void Ping() { Note("Ping"); }
    void Fire() { event.Invoke(); }
    void Say(const std::string& word, int times) { Note(word + std::to_string(times)); }

    int number = 0;
    Mood mood = Mood::Calm;
    Ref<Probe> other;
    Template source;
    EventList event;
    bool notesFrames = false;
    std::map<std::string, std::function<void()>> on;

private:
    // With `written` false only the entry is left out; the code in `on` still runs, so frames can
    // be counted without filling the diary.
    void Note(const std::string& hook, bool written = true) {
        if (written) Diary::Note(Object().name + "." + hook);
        // Asking first matters: `on[hook]` alone would add an empty function, and calling that
        // throws.
        if (on.contains(hook)) on[hook]();
    }

    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnFixedStep() override { Note("Fixed", notesFrames); }
    void OnFrame() override { Note("Frame", notesFrames); }
    void OnLateFrame() override { Note("Late", notesFrames); }
    void OnSpawned() override { Note("Spawned"); }
    void OnDespawned() override { Note("Despawned"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
};

class ProbeTest : public EngineTest {
protected:
    Probe& NewProbe(std::string name, SceneObject* parent = nullptr) {
        Probe& probe = TheWorld().Create(std::move(name), parent).Add<Probe>();
        Frames();
        Diary::Take();
        return probe;
    }

    // The entry is captured by value, so the callable may run long after this call.
    static auto Noting(std::string entry) {
        return [entry] { Diary::Note(entry); };
    }
};
