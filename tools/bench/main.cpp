// Prints what a frame costs, one `name value unit` line for each figure.

#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "Crowd.h"

int main() {
    // Software drawing on the calling thread is the slowest case, and the one that every machine can repeat.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    setenv("LP_NUM_THREADS", "0", true);
    try {
        MeasureCrowd();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
