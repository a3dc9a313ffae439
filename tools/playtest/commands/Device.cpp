// The device and the program on it.

#include "engine/base/BuildInfo.h"
#include "engine/content/Reader.h"
#include "engine/scene/Scenes.h"
#include "engine/window/CommandLine.h"
#include "playtest/script/Vocabulary.h"

namespace {

Vec2 ToWindowSize(std::string_view text) {
    const PixelSize size = ParsePixelSize(text);
    return {size.width, size.height};
}

// Keys that are not named here are taken as game settings.
void SetOption(Session& session, const std::string& key, const std::string& value) {
    GameOptions& options = session.options;
    if (key == "language") {
        options.locale = value;
    } else if (key == "size") {
        options.application.windowSize = ToWindowSize(value);
    } else if (key == "fps") {
        // Kept as the length of a frame: 50 gives 0.02 s.
        session.frameTime = 1 / ToNumber(value);
    } else if (key == "seed") {
        options.application.seed = RoundToInt(ToNumber(value));
    } else if (key == "store") {
        options.store = ParseStore(value);
        // The option has been overwritten by the time this throws.
        if (!options.store) throw std::runtime_error("the store must be ios, google or china");
    } else if (key == "developer") {
        // Anything but the exact word "true" turns it off.
        options.isDeveloper = value == "true";
    } else if (key == "content") {
        options.application.contentFolders = {BuildInfo::SourceFolder() + "/tests/fixtures/" + value,
                                              BuildInfo::ContentFolder()};
    } else {
        // The pair is put together as a line of text, "key: value", and read as a settings file
        // would be.
        ReadInto(Node::Parse(fmt::format("{}: {}", key, value), "settings"), options.settings);
    }
}

void Device(Script& script, Words arguments) {
    // The session is closed before its options change, so they count from the next launch. Options
    // set before a faulty one stay set.
    script.session.Close();
    for (const std::string& argument : arguments) {
        const auto [key, value] = ToPair(argument);
        SetOption(script.session, key, value);
    }
}

void Save(Script& script, Words arguments) {
    for (const std::string& argument : arguments) {
        const auto [tag, value] = ToPair(argument);
        if (!script.session.Opened().SetSavedText(tag, value)) throw std::runtime_error("cannot save " + argument);
    }
}

void Launch(Script& script, Words arguments) {
    script.pressed.clear();
    // A scene given to an earlier launch must not carry over to one without arguments.
    script.session.customStart = nullptr;
    if (!arguments.empty()) {
        // The name is copied into the function, which the session keeps beyond this call, when the
        // arguments may be gone.
        script.session.customStart = [scene = arguments[0]] {
            std::vector<std::string> names = TheScenes().Names();
            names.push_back(scene);
            TheScenes().SetNames(names);
            // The scene was added to the names, so the search succeeds. With three other names it
            // loads index 3, and a scene that was listed already is found at its first place. The
            // names must be set first, as the index refers to the new list.
            TheScenes().Load(static_cast<int>(std::ranges::find(names, scene) - names.begin()));
        };
    }
    script.session.Launch();
}

void SetInBackground(Script& script, bool value) {
    script.session.Opened().application.SetInBackground(value);
    // One frame is run so that the change has passed through the game before the next command.
    script.session.Frame();
}

// "restart" launches with no arguments, so it also leaves a custom scene behind.
const bool added = AddCommands({
    {"device", 1, Device},
    {"save", 1, Save},
    {"launch", 0, Launch},
    {"restart", 0, [](Script& script, Words) { Launch(script, {}); }},
    {"wipe", 0, [](Script& script, Words) { script.session.Wipe(); }},
    {"skip", 1, [](Script& script, Words time) { script.session.clock.Advance(ToSeconds(time[0])); }},
    {"shift-date", 1, [](Script& script, Words time) { script.session.clock.ShiftDate(ToSeconds(time[0])); }},
    {"background", 0, [](Script& script, Words) { SetInBackground(script, true); }},
    {"foreground", 0, [](Script& script, Words) { SetInBackground(script, false); }},
    {"resize", 1,
     [](Script& script, Words size) {
         script.session.Opened().application.SetWindowSize(ToWindowSize(size[0]));
         script.session.Frame();
     }},
});

}  // namespace
