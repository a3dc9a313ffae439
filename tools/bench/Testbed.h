#pragma once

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
};

/// The real game, with a player who has come far, on a screen that nobody sees. It times every frame.
class Testbed {
public:
    Testbed();

    /// Runs the lines of a play script. Words are parted by single spaces.
    void Play(std::initializer_list<std::string_view> lines);
    void Frame() { script.session.Frame(); }
    bool Holds(std::string_view condition);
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

    OffscreenContext screen;
    Script script;
    FrameCosts costs;
    int frame = 0;
};
