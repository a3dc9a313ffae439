#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>

#include "engine/render/DrawRecord.h"
#include "engine/render/gl/GlProgram.h"

/// A program, as the driver keeps it: a variant for each state that it is drawn in, which the driver builds, or reads
/// from its cache on disk. It keys a variant there by the state and by the program's code as it holds it, and it
/// changes that code as it builds a variant, though not as it reads one. A program that has built one would ask for
/// every later state under a key that a new process, whose program has built nothing, never asks for, and each launch
/// would build a variant again. So once it has built one, it is linked anew before it is drawn in another state, and
/// every variant is kept under the key that a new process asks for.
class FreshProgram {
public:
    FreshProgram(std::string vertexSource, std::string fragmentSource);

    /// Uses the program to draw in the state, linked anew first if need be. The draw comes before `Drawn`.
    const GlProgram& Use(const DrawState& state);
    /// After the draw that `Use` was for.
    void Drawn();

private:
    using Clock = std::chrono::steady_clock;

    std::string vertexSource, fragmentSource;
    std::optional<GlProgram> program;
    std::set<DrawState> states;              ///< That the program, as last linked, has been drawn in.
    bool hasBuilt = false;                   ///< A variant of it, as last linked.
    std::optional<Clock::time_point> asked;  ///< When it last asked the driver for a variant, until the draw is done.
};
