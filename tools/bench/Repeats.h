#pragma once

#include <string_view>

/// Runs this program with `--once MEASUREMENT` so many times, and reports the median of each figure that it prints.
void ReportMedians(std::string_view measurement, int repeats);
