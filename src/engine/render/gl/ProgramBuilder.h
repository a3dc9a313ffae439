#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/render/DrawRecord.h"
#include "engine/render/GraphicsContext.h"

/// Builds the programs of draw states on a thread of its own, in a context of its own, so that no frame waits while a
/// software renderer compiles them. The driver keeps what it builds in its cache on disk, where the window's context
/// then finds it. The two contexts share no objects, so nothing that one does can race the other.
///
/// Of each shader, the window's context finds there what the driver built for its first state, but not always what
/// it built for the later ones, which can differ from one context to another; a loader builds those again.
class ProgramBuilder {
public:
    /// Starts at once, in the order given.
    ProgramBuilder(std::unique_ptr<GraphicsContext> context, std::span<const DrawState> states);
    /// Stops after the program that it is building.
    ~ProgramBuilder();
    ProgramBuilder(const ProgramBuilder&) = delete;
    ProgramBuilder& operator=(const ProgramBuilder&) = delete;

    /// Builds these before the rest, in this order.
    void Hurry(std::span<const DrawState> states);
    /// Whether it is still to build the state, or built it too lately for the driver's cache to hold it yet.
    bool IsBuilding(const DrawState& state) const;
    /// How many it has built.
    int Built() const;
    /// What it has built, in the order that it built them.
    std::vector<DrawState> BuiltInOrder() const;
    /// Until it has built them all, or been stopped, and the driver has kept them.
    bool IsWorking() const;

private:
    using Clock = std::chrono::steady_clock;

    void Work();

    std::unique_ptr<GraphicsContext> context;
    mutable std::mutex lock;
    std::deque<DrawState> queue;
    std::map<DrawState, Clock::time_point> finished;
    std::vector<DrawState> order;
    Clock::time_point lastFinished;
    bool stops = false, isDone = false;
    std::thread worker;  ///< Last, so that it starts once all of the above is made.
};
