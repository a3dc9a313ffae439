/*
 * Forks a child for each job and collects the results through memory that parent and children
 * share. The parent waits whenever enough children run, and copies the results out once all have
 * ended.
 */
#include "survey/Workers.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void Work(const std::function<void()>& job) {
    int status = EXIT_SUCCESS;
    try {
        job();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        status = EXIT_FAILURE;
    }
    // `_exit` skips the exit handlers inherited from the parent, and with them the flushing of
    // streams.
    std::fflush(nullptr);
    _exit(status);
}

bool NextToEndSucceeds() {
    int status = 0;
    // A child killed by a signal has a nonzero status too.
    return wait(&status) > 0 && status == 0;
}

}  // namespace

void RunInWorkers(int jobs, int atOnce, std::span<std::byte> results, const std::function<void(int, void*)>& job) {
    if (jobs == 0) return;
    void* memory = mmap(nullptr, results.size(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    auto* shared = static_cast<std::byte*>(memory);
    // Text still buffered would be copied into each child and printed again.
    std::fflush(nullptr);

    int running = 0, succeeded = 0;
    for (int index = 0; index < jobs; ++index) {
        for (; running >= atOnce; --running) succeeded += NextToEndSucceeds();
        const pid_t child = fork();
        // With three results of 40 bytes, job 2 writes at byte 80.
        if (child == 0) Work([&] { job(index, shared + results.size() / jobs * index); });
        // A failed fork adds no child to wait for, and so counts as a broken run.
        running += child > 0;
    }
    for (; running > 0; --running) succeeded += NextToEndSucceeds();

    std::copy_n(shared, results.size(), results.begin());
    munmap(memory, results.size());
    if (succeeded < jobs) throw std::runtime_error(fmt::format("{} of {} runs broke down", jobs - succeeded, jobs));
}
