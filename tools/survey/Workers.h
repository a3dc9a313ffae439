#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

/// Runs each job in a process of its own, so many at a time. A job fills its share of `results`. Throws when one fails.
void RunInWorkers(int jobs, int atOnce, std::span<std::byte> results, const std::function<void(int, void*)>& job);

/// The results of `job(0)` to `job(jobs - 1)`. Call it while no application exists, since each job makes its own.
template <class Result>
std::vector<Result> InWorkers(int jobs, int atOnce, const std::function<Result(int)>& job) {
    static_assert(std::is_trivially_copyable_v<Result>);
    std::vector<Result> results(jobs);
    RunInWorkers(jobs, atOnce, std::as_writable_bytes(std::span(results)),
                 [&job](int index, void* place) { new (place) Result(job(index)); });
    return results;
}
