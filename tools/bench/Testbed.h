#pragma once

#include <fstream>
#include <utility>

#include "bench/Samples.h"
#include "engine/render/gl/OffscreenContext.h"
#include "playtest/script/Script.h"

/// What some frames cost.
struct FrameCosts {
    Samples logic;
    Samples drawing;     ///< Of the frames that were painted.
    Samples submitting;  ///< Of the others: all of drawing but the pixels, such as reading atlases and making glyphs.
    Samples drawCalls;
    Samples whole;      ///< Logic and drawing, of the frames that were painted.
    Samples unpainted;  ///< Logic and submitting, of the others.

    /// The costliest frame. An unpainted one is given the pixels of a usual painted one.
    double Worst() {
        const double pixels = std::max(drawing.Median() - (submitting.Empty() ? 0 : submitting.Median()), 0.0);
        return std::max(whole.Most(), unpainted.Empty() ? 0 : unpainted.Most() + pixels);
    }
};

/// The real game, with a player who has come far, on a screen that nobody sees. It times every frame.
class Testbed {
public:
    /// A player who has come far, unless `newPlayer`.
    explicit Testbed(bool newPlayer = false);

    /// Runs the lines of a play script. Words are parted by single spaces.
    void Play(std::initializer_list<std::string_view> lines);
    void Frame() { script.session.Frame(); }
    bool Holds(std::string_view condition);
    /// Runs a play script of the project's own, with these values remembered.
    void PlayFile(const std::string& path, std::initializer_list<std::pair<std::string, std::string>> values);
    /// What the frames since the last call cost.
    FrameCosts TakeCosts() { return std::exchange(costs, {}); }

    /// Painting every frame in software would take minutes. It must be a multiple of `framesPerDrawing`.
    int framesPerPainting = 30;
    int framesPerDrawing = 1;
    /// Runs after each frame, and is not timed.
    std::function<void()> afterFrame = [] {};

private:
    void RunFrame(float seconds);
    void Draw(bool paints);

    /// `looked` is what `Look` found.
    void Log(double cost, double logic, bool paints, std::string_view looked);
    /// Keeps the frame's picture in FRAME_SHOTS, and holds it against the one kept in FRAME_AGAINST: the most that a
    /// channel of a pixel is off, and how many pixels are off by more than two.
    std::string Look();

    OffscreenContext screen;
    Script script;
    std::ofstream log;
    int wasBuilt = 0, wasRead = 0;
    FrameCosts costs;
    int frame = 0;
};
