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
    Log(cost, logic, paints, paints ? Look() : "");
    ++frame;
    afterFrame();
}

// As the game writes it, with whether the frame was painted, what its logic cost, and how many megapixels its drawing
// filled in how many calls, and how many of them it blended, sampled and chose among mipmaps: in software the pixels
// are most of a frame's cost, and unlike a time they do not depend on what else the machine is doing. The same drawing
// takes half as long again while other work on the machine contends for its memory, so the counts tell whether two
// frames that differ in time drew differently. Then the memory resident after it and the most that has been so far, in
// MiB, which tells the frame that sets the peak.
void Testbed::Log(double cost, double logic, bool paints, std::string_view looked) {
    if (!log.is_open()) return;
    const int scene = TheScenes().Current();
    const auto& names = TheScenes().Names();
    const int built = TheGraphics().ProgramsBuiltInPlay(), read = TheGraphics().AtlasesReadWhenDrawn();
    log << fmt::format("{} {:.3f} {} {} {} {} {:.3f} {:.3f} {} {:.3f} {:.3f} {:.3f} {:.1f} {:.1f}{}\n", frame, cost,
                       scene >= 0 && scene < std::ssize(names) ? names[scene] : "-", built - wasBuilt, read - wasRead,
                       paints ? "painted" : "unpainted", logic, TheGraphics().PixelsFilled() / 1e6,
                       TheGraphics().DrawCalls(), TheGraphics().PixelsBlended() / 1e6,
                       TheGraphics().PixelsSampled() / 1e6, TheGraphics().PixelsMipmapped() / 1e6, ResidentMiB(),
                       PeakResidentMiB(), looked)
        << std::flush;
    wasBuilt = built;
    wasRead = read;
}

// A change to drawing must keep the picture: one run keeps its frames, and a later one is held against them.
std::string Testbed::Look() {
    const char* keep = std::getenv("FRAME_SHOTS");
    const char* against = std::getenv("FRAME_AGAINST");
    if (!keep && !against) return "";
    screen.MakeCurrent();
    Picture picture(screenSize);
    glReadPixels(0, 0, screenSize.width, screenSize.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < screenSize.height / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + screenSize.width,
                         &picture.At(0, screenSize.height - 1 - y));
    if (keep && !picture.SavePng(fmt::format("{}/{}.png", keep, frame)))
        throw std::runtime_error("cannot keep a frame");
    if (!against) return "";
    const std::optional<Picture> before = Picture::Load(fmt::format("{}/{}.png", against, frame));
    if (!before || before->size != picture.size) return " missing";
    int most = 0, apart = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const Pixel a = picture.pixels[i], b = before->pixels[i];
        const int worst = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        most = std::max(most, worst);
        apart += worst > 2;
    }
    return fmt::format(" {} {}", most, apart);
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
