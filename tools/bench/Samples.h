#pragma once

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "bench/Gauges.h"

/// Many readings of one thing.
class Samples {
public:
    void Add(double value) { values.push_back(value); }
    /// Adds the milliseconds that the work takes.
    void Measure(auto&& work) {
        const double start = Milliseconds();
        work();
        Add(Milliseconds() - start);
    }

    /// The value that this share of the samples stayed within. Throws when there is none.
    double Percentile(double share) {
        if (values.empty()) throw std::logic_error("nothing was measured");
        std::ranges::sort(values);
        return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
    }
    double Median() { return Percentile(0.5); }
    bool Empty() const { return values.empty(); }
    double Most() { return Percentile(1); }

private:
    std::vector<double> values;
};

/// Prints one figure as a `name value unit` line.
inline void Report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{} {:.4g} {}\n", name, value, unit);
}
