#include "engine/render/gl/ProgramBuilder.h"

#include <algorithm>

#include "engine/render/gl/GlDevice.h"

namespace {

/// The driver writes its cache in the background; until then the window's context would build a program again.
constexpr auto cacheWriting = std::chrono::milliseconds(100);

}  // namespace

ProgramBuilder::ProgramBuilder(std::unique_ptr<GraphicsContext> context, std::span<const DrawState> states)
    : context(std::move(context)), queue(states.begin(), states.end()), worker([this] { Work(); }) {}

ProgramBuilder::~ProgramBuilder() {
    {
        const std::scoped_lock guard(lock);
        stops = true;
        queue.clear();
    }
    worker.join();
}

// In the order given, which is the order that the scene first draws them in: the first are wanted the soonest.
void ProgramBuilder::Hurry(std::span<const DrawState> states) {
    const std::scoped_lock guard(lock);
    std::deque<DrawState> hurried;
    for (const DrawState& state : states)
        if (const auto at = std::ranges::find(queue, state); at != queue.end()) {
            hurried.push_back(state);
            queue.erase(at);
        }
    queue.insert(queue.begin(), hurried.begin(), hurried.end());
}

bool ProgramBuilder::IsBuilding(const DrawState& state) const {
    const std::scoped_lock guard(lock);
    if (std::ranges::find(queue, state) != queue.end()) return true;
    const auto found = finished.find(state);
    return found != finished.end() && Clock::now() - found->second < cacheWriting;
}

bool ProgramBuilder::IsWorking() const {
    const std::scoped_lock guard(lock);
    return !isDone || Clock::now() - lastFinished < cacheWriting;
}

int ProgramBuilder::Built() const {
    const std::scoped_lock guard(lock);
    return static_cast<int>(finished.size());
}

std::vector<DrawState> ProgramBuilder::BuiltInOrder() const {
    const std::scoped_lock guard(lock);
    return order;
}

void ProgramBuilder::Work() {
    context->MakeCurrent();
    try {
        GlDevice device;
        for (;;) {
            std::unique_lock guard(lock);
            if (stops || queue.empty()) break;
            const DrawState state = queue.front();
            guard.unlock();
            // Only a finished draw has handed its program to the driver's cache.
            if (device.Prepare(state)) glFinish();
            guard.lock();
            // It may have been hurried to another place meanwhile.
            if (const auto at = std::ranges::find(queue, state); at != queue.end()) queue.erase(at);
            if (finished.emplace(state, lastFinished = Clock::now()).second) order.push_back(state);
        }
    } catch (const std::exception&) {
        // The window's context builds what is left, as it would without this thread.
    }
    context->Release();
    const std::scoped_lock guard(lock);
    queue.clear();  // Nothing waits for what it will not build.
    isDone = true;
}
