#include "bench/Testbed.h"

#include <GLES3/gl3.h>

#include "bench/Gauges.h"
#include "engine/base/BuildInfo.h"
#include "engine/base/Strings.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr PixelSize screenSize{1280, 720};

std::vector<std::string> WordsOf(std::string_view line) {
    const auto words = Split(line, ' ');
    return {words.begin(), words.end()};
}

}  // namespace

Testbed::Testbed(bool newPlayer) : screen(screenSize) {
    if (const char* path = std::getenv("FRAME_LOG")) log.open(path);
    script.session.runFrame = [this](float seconds) { RunFrame(seconds); };
    script.session.Opened();
    TheGraphics().UseWindow(screen);
    // As the game keeps it.
    TheGraphics().KeepRecordIn(DrawRecord::BesideProgramCache("rollbumpkins"), DrawRecord::Shipped());
    TheGraphics().skipsCameraCaptures = false;  // The pictures of a run's end are part of what it costs.
    if (!newPlayer) Play({"save tutFinished=1 level=30 coin=5000 guideFinishedList=[0,1]"});
}

void Testbed::PlayFile(const std::string& path, std::initializer_list<std::pair<std::string, std::string>> values) {
    for (const auto& [name, value] : values) script.variables[name] = value;
    script.RunFile(BuildInfo::SourceFolder() + "/" + path);
}

void Testbed::Play(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) script.RunCommand(WordsOf(line));
}

bool Testbed::Holds(std::string_view condition) {
    return script.Holds(WordsOf(condition));
}

void Testbed::RunFrame(float seconds) {
    const double start = Milliseconds();
    App().Frame(seconds);
    const double logic = Milliseconds() - start;
    costs.logic.Add(logic);
    const bool paints = frame % framesPerPainting == 0;
    if (frame % framesPerDrawing == 0) Draw(paints);
    const double cost = Milliseconds() - start;
    (paints ? costs.whole : costs.unpainted).Add(cost);
    Log(cost, logic, paints);
    ++frame;
    afterFrame();
}

// As the game writes it, with whether the frame was painted, what its logic cost, and how many megapixels its drawing
// filled in how many calls, and how many of them it blended, sampled and chose among mipmaps: in software the pixels
// are most of a frame's cost, and unlike a time they do not depend on what else the machine is doing. The same drawing
// takes half as long again while other work on the machine contends for its memory, so the counts tell whether two
// frames that differ in time drew differently. Then the memory resident after it and the most that has been so far, in
// MiB, which tells the frame that sets the peak.
void Testbed::Log(double cost, double logic, bool paints) {
    if (!log.is_open()) return;
    const int scene = TheScenes().Current();
    const auto& names = TheScenes().Names();
    const int built = TheGraphics().ProgramsBuiltInPlay(), read = TheGraphics().AtlasesReadWhenDrawn();
    log << fmt::format("{} {:.3f} {} {} {} {} {:.3f} {:.3f} {} {:.3f} {:.3f} {:.3f} {:.1f} {:.1f}\n", frame, cost,
                       scene >= 0 && scene < std::ssize(names) ? names[scene] : "-", built - wasBuilt, read - wasRead,
                       paints ? "painted" : "unpainted", logic, TheGraphics().PixelsFilled() / 1e6,
                       TheGraphics().DrawCalls(), TheGraphics().PixelsBlended() / 1e6,
                       TheGraphics().PixelsSampled() / 1e6, TheGraphics().PixelsMipmapped() / 1e6, ResidentMiB(),
                       PeakResidentMiB())
        << std::flush;
    wasBuilt = built;
    wasRead = read;
}

void Testbed::Draw(bool paints) {
    screen.MakeCurrent();
    if (!paints) glEnable(GL_RASTERIZER_DISCARD);
    (paints ? costs.drawing : costs.submitting).Measure([] {
        TheGraphics().DrawScreen();
        glFinish();
    });
    glDisable(GL_RASTERIZER_DISCARD);
    costs.drawCalls.Add(TheGraphics().DrawCalls());
}
