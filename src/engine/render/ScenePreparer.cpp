#include "engine/render/ScenePreparer.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "engine/render/GraphicsContext.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/ProgramBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace {

/// Of each frame, for the programs of the next scene. One is always built, however long it takes.
constexpr double preparingMilliseconds = 4;
/// What a scene draws in its first seconds of showing comes under its arrival cover, as it fades and soon after: the
/// scene cannot be shown without those programs, and any other may be built while it shows.
constexpr float openingSeconds = 1;

double Milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string NameOf(int scene) {
    const auto& names = TheScenes().Names();
    return scene >= 0 && scene < std::ssize(names) ? names[scene] : "";
}

}  // namespace

ScenePreparer::ScenePreparer(const std::function<std::string(int scene)>& kindOf) : kindOf(kindOf) {}

ScenePreparer::~ScenePreparer() = default;

void ScenePreparer::KeepRecordIn(std::string file, const std::string& shipped) {
    builder = nullptr;
    record = std::make_unique<DrawRecord>(std::move(file), shipped);
    mayBuildAside = !record->ForAFirstLaunch().empty();
}

// A window without a second context gets on as before: its loaders build what they can.
void ScenePreparer::BuildAside(GraphicsContext* window, GlDevice& device) {
    if (!std::exchange(mayBuildAside, false) || !window) return;
    const std::vector<DrawState> states = record->ForAFirstLaunch();
    if (std::unique_ptr<GraphicsContext> aside = window->Sibling())
        builder = std::make_unique<ProgramBuilder>(std::move(aside), states);
    window->MakeCurrent();
    if (!builder) return;
    // What the other thread cannot build for this context is built under the start-up loader: a later loader would
    // leave the whole state to that thread, and it would be built while its scene shows.
    for (const DrawState& state : states) device.PrepareCopy(state);
}

void ScenePreparer::LetBuilderGoWhenDone() {
    if (builder && !builder->IsWorking()) builder = nullptr;
}

std::string ScenePreparer::ShowingOf(int scene) const {
    return DrawRecord::Showing(NameOf(scene), kindOf ? kindOf(scene) : "");
}

/// A scene may load itself anew.
std::pair<int, bool> ScenePreparer::SceneToPrepare() const {
    const Scenes& scenes = TheScenes();
    if (scenes.IsLoading()) return {scenes.Loading(), true};
    return expected >= 0 ? std::pair{expected, true} : std::pair{scenes.Current(), false};
}

const DrawRecord::Scene* ScenePreparer::Coming() const {
    const auto [scene, loading] = SceneToPrepare();
    return loading && record ? record->Of(ShowingOf(scene)) : nullptr;
}

const DrawRecord::Scene* ScenePreparer::Shown() const {
    return record ? record->Of(ShowingOf(TheScenes().Current())) : nullptr;
}

// While a scene loads, its loader covers the screen, so whatever it waits for costs the player nothing. The coming
// scene's atlases wait until the loader hides the leaving scene, whose own then go first.
void ScenePreparer::Prepare(GlDevice& device, bool leavingShown) {
    const auto scene = SceneToPrepare();
    const DrawRecord::Scene* recorded = record && scene != prepared ? record->Of(ShowingOf(scene.first)) : nullptr;
    if (!recorded) return;
    const double start = Milliseconds();
    const auto hasTime = [&] { return Milliseconds() - start < preparingMilliseconds; };
    // A program that the other thread is building, or soon will, is left to it, and the scene's own go first there.
    // Built here, it would cost a frame as long as a draw that waited for it; a scene that shows may never draw it.
    const auto isBuildingAside = [&](const DrawState& state) {
        return mayBuildAside || (builder && builder->IsBuilding(state));
    };
    if (builder) builder->Hurry(recorded->states);
    bool waits = false;
    for (const DrawState& state : recorded->states) {
        if (device.HasDrawnIn(state)) continue;
        if (isBuildingAside(state)) {
            waits = true;
            continue;
        }
        if (device.Prepare(state) && !hasTime()) return;
    }
    // A coming scene's atlases wait as well: one that it draws shrunk would change how the scene that shows draws it.
    // And they wait until the loader hides the leaving scene, whose own then go, so that the two scenes' art is not
    // held at once.
    if (scene.second && (waits || leavingShown)) return;
    // An atlas that the scene drew shrunk comes with its mipmaps, or drawing it would read it again. One that is held
    // without them is read again first, and the rest only in a later frame: the driver lets the old copy go only
    // once the frame that last drew it is done, and nothing new should be read on top of both.
    for (const bool again : {true, false}) {
        bool read = false;
        for (const std::string& file : recorded->atlases) {
            const auto atlas = TheSprites().Atlas(file);
            if (!atlas) continue;
            if (recorded->shrunk.contains(file)) device.textures.ExpectShrunk(*atlas);
            if (device.textures.LacksMipmaps(*atlas) != again) continue;
            if (!device.textures.ReadAhead(*atlas, hasTime)) return;
            read = true;
        }
        if (again && read) return;
    }
    if (!waits) prepared = scene;
}

bool ScenePreparer::IsPrepared() const {
    const auto scene = SceneToPrepare();
    return scene == prepared || !record || !record->Of(ShowingOf(scene.first));
}

void ScenePreparer::Learn(GlDevice& device) {
    const std::vector<DrawState> states = device.TakeNewStates();
    if (showing.empty()) {
        showing = ShowingOf(TheScenes().Current());
        shownSince = Time::Now();
    }
    if (!record || showing.empty()) return;
    const bool opens = Time::Now() - shownSince < openingSeconds;
    for (const DrawState& state : states) record->Note(showing, state, opens);
}

void ScenePreparer::Remember(const GlDevice* device, bool wholeShowing) {
    if (!record) return;
    if (device && !showing.empty()) {
        std::set<std::string> shrunk;
        for (const std::string& file : device->AtlasesInScene())
            if (device->textures.IsShrunk(file)) shrunk.insert(file);
        record->SetAtlases(showing, device->AtlasesInScene(), wholeShowing, std::move(shrunk));
    }
    record->Save();
}

void ScenePreparer::SceneEnded(const GlDevice* device) {
    Remember(device, true);
    showing.clear();
    prepared = {-1, false};  // Its atlases may be dropped.
    expected = -1;
}

void ScenePreparer::Finish(const GlDevice* device) {
    builder = nullptr;
    Remember(device, false);
}

bool ScenePreparer::IsBuildingAside() const {
    return mayBuildAside || (builder && builder->IsWorking());
}

bool ScenePreparer::IsReadyToShow(int scene) const {
    const DrawRecord::Scene* recorded = builder && record ? record->Of(ShowingOf(scene)) : nullptr;
    if (!recorded) return true;
    return std::ranges::none_of(std::span(recorded->states).first(recorded->opening),
                                [&](const DrawState& state) { return builder->IsBuilding(state); });
}
