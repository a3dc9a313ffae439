/*
 * Finds the largest all-marked rectangle in one pass over the rows, keeping a stack of columns
 * whose heights rise from left to right.
 */
#include "Boxes.h"

// Found row by row, over the heights of the marked columns that end there.
std::optional<Box> LargestBox(const std::vector<bool>& marked, int width, int height) {
    // The extra last column stays 0, so it closes every box still open at the row's end. Heights
    // 2, 3, 0 close a box of area 3, then one of 2 · 2 = 4.
    std::vector<int> heights(width + 1), rising;
    std::optional<Box> best;
    long bestArea = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            heights[x] = marked[static_cast<std::size_t>(y) * width + x] ? heights[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int tall = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const long area = static_cast<long>(tall) * (x - left);
                if (area > bestArea) {
                    bestArea = area;
                    best = Box{left, y + 1 - tall, x, y + 1};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}
