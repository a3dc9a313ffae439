/*
 * Repeats a measurement in fresh processes and reports medians. Each child's output is read as
 * triples of name, value and unit, and values gather under their name in the order first seen.
 */
#include "bench/Repeats.h"

#include <cstdio>
#include <sstream>

#include <unistd.h>

#include "bench/Samples.h"

namespace {

struct Figure {
    std::string name, unit;
    Samples values;
};

std::string OutputOf(const std::string& command) {
    // Must precede popen, as the child copies the environment when it starts.
    MarkProcessStart();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("no process can be started");
    std::string output;
    // An int, because a char could not tell EOF from a byte of 255.
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    if (pclose(pipe) != 0) throw std::runtime_error("a measurement broke down");
    return output;
}

void Gather(std::vector<Figure>& figures, const std::string& output) {
    std::istringstream lines(output);
    std::string name, unit;
    for (double value = 0; lines >> name >> value >> unit;) {
        const auto known = std::ranges::find(figures, name, &Figure::name);
        (known != figures.end() ? *known : figures.emplace_back(Figure{name, unit})).values.Add(value);
    }
}

}  // namespace

void ReportMedians(std::string_view measurement, int repeats) {
    // The shell would be what /proc/self means here, hence the process number.
    const std::string command = fmt::format("exec /proc/{}/exe --once {}", getpid(), measurement);
    std::vector<Figure> figures;
    for (int i = 0; i < repeats; ++i) Gather(figures, OutputOf(command));
    for (Figure& figure : figures) Report(figure.name, figure.values.Median(), figure.unit);
    std::fflush(stdout);
}
