// What a script can ask of any scene.

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/Mixer.h"
#include "engine/base/BuildInfo.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "playtest/script/Vocabulary.h"
#include "playtest/session/Screen.h"

namespace {

using Detail = std::string_view;
using fmt::to_string;

std::string Saved(Script& script, Detail tag) {
    if (const auto text = script.session.Opened().SavedText(tag)) return *text;
    throw std::runtime_error(fmt::format("no saved value {}", tag));
}

/// What all labels at and below a path say; empty when it is not shown.
std::string TextAt(Script&, Detail path) {
    std::vector<std::string> texts;
    for (const SceneObject* object : Screen::FindAll(path))
        for (const Label* label : object->GetAllInChildren<Label>())
            if (label->IsLive()) texts.push_back(label->Text());
    return Joined(texts);
}

/// How many levels of an atlas, by its folder's name, the device holds once a frame is drawn: 0 while it holds none.
std::string AtlasLevels(Script&, Detail name) {
    TheGraphics().CaptureScreen();
    const std::string file = fmt::format("{}/art/{}.atlas", BuildInfo::BakedFolder(), name);
    const std::shared_ptr<const Texture> atlas = TheSprites().Atlas(file);
    if (!atlas) throw std::runtime_error(fmt::format("no atlas {}", name));
    return to_string(TheGraphics().TextureLevels(*atlas));
}

// A still scene under a holding shade is drawn as usual twice, then once more to be kept as a picture on the way, and
// only shown from the fourth on.
double ScreensOf(double (Graphics::*pixels)() const) {
    for (int drawing = 0; drawing < 4; ++drawing) TheGraphics().CaptureScreen();
    const Vec2 screen = App().ScreenSize();
    return (TheGraphics().*pixels)() / (screen.x * screen.y);
}

const bool added = AddReadings({
    {"save", Saved},
    {"text", TextAt},
    {"scene",
     [](Script&, Detail) { return TheScenes().Current() < 0 ? "" : TheScenes().Names()[TheScenes().Current()]; }},
    {"count", [](Script&, Detail path) { return to_string(Screen::FindAll(path).size()); }},
    {"x", [](Script&, Detail path) { return to_string(Screen::Find(path).Position().x); }},
    {"y", [](Script&, Detail path) { return to_string(Screen::Find(path).Position().y); }},
    {"sent", [](Script& script, Detail message) { return to_string(script.session.TimesSent(message)); }},
    {"sound", [](Script&, Detail clip) { return to_string(App().Use<Mixer>().TimesStarted(std::string(clip))); }},
    {"time", [](Script& script, Detail) { return to_string(script.session.Elapsed()); }},
    {"timescale", [](Script&, Detail) { return to_string(Time::Scale()); }},
    {"objects", [](Script&, Detail) { return to_string(TheWorld().Objects().size()); }},
    {"drawcalls",
     [](Script&, Detail) {
         TheGraphics().CaptureScreen();
         return to_string(TheGraphics().DrawCalls());
     }},
    {"pixels", [](Script&, Detail) { return to_string(ScreensOf(&Graphics::PixelsFilled)); }},
    {"blended", [](Script&, Detail) { return to_string(ScreensOf(&Graphics::PixelsBlended)); }},
    {"mipmapped", [](Script&, Detail) { return to_string(ScreensOf(&Graphics::PixelsMipmapped)); }},
    {"atlas", AtlasLevels},
});

}  // namespace
