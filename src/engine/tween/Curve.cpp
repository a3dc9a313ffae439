/*
 * Works out a curve's value at a time, and builds curves from rows of numbers in content, where a
 * row with no slope gets one from its neighbours.
 */
#include "engine/tween/Curve.h"

float Curve::Evaluate(float time) const {
    const auto all = Keys();
    if (all.empty()) return 0;
    const auto next = std::ranges::upper_bound(all, time, {}, &Key::time);
    if (next == all.begin()) return all.front().value;
    if (next == all.end()) return all.back().value;

    // A cubic Hermite piece.
    const Key &a = next[-1], &b = *next;
    const float span = b.time - a.time, t = (time - a.time) / span;
    // Keys (0, 0) and (2, 10) with slopes of 5 give, at time 0.5, t = 0.25 and 1.5625 + 0.9375 =
    // 2.5, right on the straight line.
    return Mix(a.value, b.value, t * t * (3 - 2 * t)) + span * t * (1 - t) * ((1 - t) * a.slopeOut - t * b.slopeIn);
}

Curve Reader<Curve>::Read(const Node& node) {
    const auto rows = ::Read<std::vector<std::vector<float>>>(node);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() < 2 || rows[i].size() > 4) node.Items()[i].Fail("a key has two to four numbers");
        if (i > 0 && rows[i][0] <= rows[i - 1][0]) node.Items()[i].Fail("the keys' times must rise");
    }

    std::vector<Curve::Key> keys;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto &row = rows[i], &before = rows[i > 0 ? i - 1 : i], &after = rows[std::min(i + 1, rows.size() - 1)];
        // Level at a peak or a dip, so that the line does not overshoot it.
        const bool turns = &before != &row && &after != &row && (row[1] - before[1]) * (after[1] - row[1]) <= 0;
        // An end key stands in for its missing neighbour, so its slope is one-sided: values 0, 2,
        // 6 at times 0, 1, 2 get slopes 2, 3 and 4. A lone key would divide 0 by 0.
        const float slope = turns || rows.size() == 1 ? 0 : (after[1] - before[1]) / (after[0] - before[0]);
        keys.push_back({row[0], row[1], row.size() > 2 ? row[2] : slope, row.size() > 2 ? row.back() : slope});
    }
    return Curve(std::move(keys));
}
