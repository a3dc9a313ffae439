#pragma once

#include "core/tables/Res.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "screens/end/UIEndRetry.h"
#include "support/Outcomes.h"
#include "support/RunTest.h"
#include "ui/panels/UIManager.h"

/// Runs on an empty stretch, so that nothing happens in them but what the test decides.
class RunScreensTest : public RunTest {
protected:
    void StartLevel(int number) {
        if (!std::exchange(hasChunk, true)) DefineChunks("{name: Empty9999, interval: 900, map: '.'}");
        StartRun(number - 1, {"Empty9999"});
    }
    void StartAfresh() {
        RunTest::StartAfresh();
        hasChunk = false;
    }
    void SetStars(int level, int stars) {
        (*Data().levelDict)[level].star = stars;
        Data().levelDict.Save();
    }
    /// Ends the run without a stage clear, and waits until its last screen has settled.
    void EndRun() {
        Flow().KillPlayer(0, false);
        RunUntil([] { return UIEndRetry::Instance()->Object().IsActive(); });
        Seconds(1.3f);
    }
    /// Lets the loader do its work.
    void Arrive() {
        const int loads = Flow().LoadCount();
        RunUntil([&] { return Flow().LoadCount() > loads; }, 3);
    }

    static UIManager& UI() { return UIManager::Instance(); }
    /// An object of the interface, active or not, by the end of its path.
    static SceneObject& Element(std::string_view path) {
        SceneObject* found = Search(UI().Object(), "/" + std::string(path));
        if (!found) throw std::runtime_error(fmt::format("there is no {}", path));
        return *found;
    }
    static bool Shows(std::string_view path) { return Element(path).IsActive(); }
    static std::string TextOf(std::string_view path) { return Element(path).Need<Label>().Text(); }
    /// How many of the analytics reports hold a text.
    long Reported(std::string_view text) const {
        return std::ranges::count_if(Reports(), [=](const std::string& line) { return Contains(line, text); });
    }

private:
    static SceneObject* Search(SceneObject& object, const std::string& ending) {
        if (object.Path().ends_with(ending)) return &object;
        for (SceneObject* child : object.Children())
            if (SceneObject* found = Search(*child, ending)) return found;
        return nullptr;
    }

    bool hasChunk = false;
};
