#include "engine/render/gl/FreshProgram.h"

#include <malloc.h>

namespace {

/// The driver reads a variant from its cache in about a millisecond, and in a few with what it builds in every
/// process anew for a program's first draws, and builds one in 15 milliseconds or more. A draw that takes longer than
/// this for a state that the program has not been drawn in had its variant built.
constexpr auto longestRead = std::chrono::milliseconds(12);

}  // namespace

FreshProgram::FreshProgram(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {
    program.emplace(this->vertexSource, this->fragmentSource);
}

// The variants of the program as it was go with it, and those of its states that are drawn again are read back from
// the cache under the keys that they were built under. The driver frees them onto the heap in pieces too small to go
// back to the system by themselves, which a first launch, that builds every variant and so links every program anew
// again and again, would leave resident: about 8 MiB of them.
const GlProgram& FreshProgram::Use(const DrawState& state) {
    const bool isNew = states.insert(state).second;
    const bool renews = isNew && std::exchange(hasBuilt, false);
    if (renews) {
        program.reset();
        program.emplace(vertexSource, fragmentSource);
        glReleaseShaderCompiler();
        states = {state};
    }
    program->Use();
    // A program that is deleted while it is used goes once another is.
    if (renews) malloc_trim(0);
    if (isNew) asked = Clock::now();
    return *program;
}

void FreshProgram::Drawn() {
    if (asked && Clock::now() - *asked > longestRead) hasBuilt = true;
    asked.reset();
}
