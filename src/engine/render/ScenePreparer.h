#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/DrawRecord.h"

class GlDevice;
class GraphicsContext;
class ProgramBuilder;

/// Keeps a record of what each scene draws, and prepares a scene while it loads and its cover hides it: the programs
/// of its draws are built and its atlases read, in a few milliseconds of each frame, so that no draw in play waits for
/// either.
class ScenePreparer {
public:
    /// `kindOf` gives the kind of showing that a scene would have now, as `Graphics::kindOf` does.
    explicit ScenePreparer(const std::function<std::string(int scene)>& kindOf);
    ~ScenePreparer();

    /// With the record that the game comes with, if any, standing in for scenes that this machine has not drawn.
    void KeepRecordIn(std::string file, const std::string& shipped);
    /// Starts to prepare a scene before its load is asked for.
    void WillLoad(int scene) { expected = scene; }
    /// Once the first frame is out, on a machine that has drawn nothing: the shipped record's programs are built on
    /// another thread, in a context beside the window's; none where there is no `window`.
    void BuildAside(GraphicsContext* window, GlDevice& device);
    /// Lets the other thread go once it has built all: the window's context finds what it built in the driver's cache.
    void LetBuilderGoWhenDone();
    /// Builds what the scene to prepare drew last time and reads its atlases, for a few milliseconds.
    void Prepare(GlDevice& device, bool leavingShown);
    /// Notes the states that the device first met in this frame.
    void Learn(GlDevice& device);
    /// The scene that showed has gone: what it drew is written down.
    void SceneEnded(const GlDevice* device);
    /// Writes down what the scene that shows drew so far, as the application ends.
    void Finish(const GlDevice* device);

    /// The scene that is loading or about to, or else the one that is showing, and whether it is loading.
    std::pair<int, bool> SceneToPrepare() const;
    /// What the record says that the scene that is loading drew last time; none while none loads.
    const DrawRecord::Scene* Coming() const;
    /// What the record says that the scene that shows drew last time.
    const DrawRecord::Scene* Shown() const;
    /// Whether the scene to prepare has all that the record says it drew last time.
    bool IsPrepared() const;
    bool IsBuildingAside() const;
    bool IsReadyToShow(int scene) const;

private:
    /// Writes down what the scene that is showing drew: all of it, or until the application ended.
    void Remember(const GlDevice* device, bool wholeShowing);
    /// What the record keeps the scene's showing under.
    std::string ShowingOf(int scene) const;

    const std::function<std::string(int scene)>& kindOf;
    std::unique_ptr<DrawRecord> record;
    std::unique_ptr<ProgramBuilder> builder;
    bool mayBuildAside = false;  ///< Until the first frame has been shown, which it must not hold up.
    std::string showing;         ///< The scene that the record is kept for.
    float shownSince = 0;
    int expected = -1;
    std::pair<int, bool> prepared{-1, false};  ///< As the scene to prepare is given, once it has all it drew last time.
};
