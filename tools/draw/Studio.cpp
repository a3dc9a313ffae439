/*
 * Sets up a run scene as a photographer's stage and collects its pictures in one tall sheet. The
 * constructor enters the run, then hides the hero and background and fixes the camera. Captions
 * and fills hang under one props object, which ShootStrip captures and then destroys, and Save
 * writes the strips stacked so far and starts afresh.
 */
#include "draw/Studio.h"

#include <filesystem>

#include "actors/hero/PlayerController.h"
#include "core/state/RuntimeData.h"
#include "engine/content/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Label.h"
#include "run/background/BackgroundController.h"
#include "run/camera/SimpleCameraController.h"
#include "run/level/LevelManager.h"
#include "support/EnterRun.h"

namespace {

constexpr Color backdrop{0.42f, 0.56f, 0.68f};
constexpr float captionFontSize = 20;
constexpr auto captionTemplate = R"(
name: StudioCaption
rect: {size: [1000, 30], pivot: left}
with: {Canvas: {sortingLayer: Foreground}}
children: [{name: Label, rect: {stretch: both}, with: {Label: {style: display, size: 20, align: left, rich: false}}}]
)";

class Patch : public Renderer {
public:
    Patch(Rect area, Color fill, SortingLayer layer) : area(area) {
        color = fill;
        sortingLayer = layer;
    }
    void Draw(DrawList& list) override { list.Fill({}, area, CurrentPaint()); }

private:
    Rect area;
};

}  // namespace

Studio::Studio(int levelIndex, Vec2 view, float pixelsPerUnit) {
    session.Opened().application.SetScreenSize(view * pixelsPerUnit);  // A sheet may have any shape.
    // Must be in place before Launch, so that the session starts in the run.
    session.customStart = [levelIndex] {
        EnterRun(levelIndex);
        RuntimeData::Instance().tutFinished = 1;
    };
    session.Launch();
    session.Frame();
    App().Use<Templates>().Define(Node::Parse(captionTemplate, "caption"));

    TheHero().Object().SetActive(false);
    LevelManager::Instance().CurrBackground()->Hide();
    Camera::Main().background = backdrop;
    // Half the view's height, so 12.5 units give 6.25.
    Camera::Main().orthographicSize = view.y / 2;
    Camera::Main().Object().SetPosition({0, 0});
    // Refreshed once for the new camera size, then switched off so that it does not move the
    // camera.
    SimpleCameraController::Instance().UpdateScreenData();
    SimpleCameraController::Instance().SetEnabled(false);
}

SceneObject& Studio::Props() {
    // Shooting a strip destroys the props, after which the reference reads as empty and a new
    // parent is made.
    if (!props) props = TheWorld().Create("Props");
    return *props;
}

void Studio::Caption(const std::string& text, Vec2 at, float height, Color color) {
    SceneObject& caption = Template::Named("StudioCaption").Instantiate(&Props());
    // The template's text is 20 units tall before scaling: a height of 0.2 needs a scale of 0.01.
    caption.SetLocalScale(height / captionFontSize);
    caption.SetPosition(at);
    Label& label = *caption.GetInChildren<Label>();
    label.SetText(text);
    label.SetColor(color);
}

void Studio::Fill(Rect area, Color color, SortingLayer layer) {
    Props().Add<Patch>(area, color, layer);
}

void Studio::ShootStrip() {
    const Picture strip = Camera::Main().Capture();
    // The screen size is fixed at the start, so strips share one width and their rows can simply
    // be appended.
    sheet.size = {strip.size.width, sheet.size.height + strip.size.height};
    sheet.pixels.insert(sheet.pixels.end(), strip.pixels.begin(), strip.pixels.end());
    Props().Destroy();
}

void Studio::Save(const std::string& file) {
    if (sheet.Empty()) return;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    if (!std::exchange(sheet, {}).SavePng(file)) throw std::runtime_error("cannot write " + file);
    fmt::print("{}\n", file);
}
