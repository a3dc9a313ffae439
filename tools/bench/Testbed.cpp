#include "bench/Testbed.h"

#include <GLES3/gl3.h>

#include "engine/base/Strings.h"
#include "engine/render/Graphics.h"

namespace {

constexpr PixelSize screenSize{1280, 720};

std::vector<std::string> WordsOf(std::string_view line) {
    const auto words = Split(line, ' ');
    return {words.begin(), words.end()};
}

}  // namespace

Testbed::Testbed() : screen(screenSize) {
    script.session.runFrame = [this](float seconds) { RunFrame(seconds); };
    script.session.Opened();
    TheGraphics().UseWindow(screen);
    Play({"save tutFinished=1 level=30 coin=5000 guideFinishedList=[0,1]"});
}

void Testbed::Play(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) script.RunCommand(WordsOf(line));
}

bool Testbed::Holds(std::string_view condition) {
    return script.Holds(WordsOf(condition));
}

void Testbed::RunFrame(float seconds) {
    costs.logic.Measure([seconds] { App().Frame(seconds); });
    if (frame % framesPerDrawing == 0) Draw(frame % framesPerPainting == 0);
    ++frame;
    afterFrame();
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
