#pragma once

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// The times that something took, in milliseconds.
class Samples {
public:
    void Measure(auto&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    /// The time that this share of the samples stayed within. There must be one.
    double Percentile(double share) {
        std::ranges::sort(times);
        return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
    }
    double Median() { return Percentile(0.5); }

private:
    std::vector<double> times;
};

/// Prints one figure as a `name value unit` line.
inline void Report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{} {:.4g} {}\n", name, value, unit);
}
