/*
 * Turns the text of a map into marks, one for each sign that is not blank, after refusing too many
 * rows or rows of unequal length.
 */
#include "run/chunks/ChunkPicture.h"

#include "engine/base/Strings.h"
#include "engine/content/Node.h"
#include "run/chunks/Legend.h"

ChunkPicture::ChunkPicture(const Node& text) {
    const auto rows = Split(Trim(text.Text()), '\n');
    const int rowCount = static_cast<int>(rows.size());
    if (rowCount > height) text.Fail("a map has {} rows at most", height);
    width = static_cast<int>(rows.front().size());
    for (const std::string_view row : rows)
        if (std::ssize(row) != width) text.Fail("the row {} is not as long as the first", row);

    for (int column = 0; column < width; ++column) {
        for (int level = 0; level < rowCount; ++level) {
            // Rows are written from the top down, so level 0 reads the last: with three rows that
            // is rows[2], centred at y = -4.5.
            const char sign = rows[rowCount - 1 - level][column];
            if (!Legend::IsBlank(sign)) marks.push_back({sign, Vec2(column, level) + Vec2(0.5f, groundY + 0.5f)});
        }
    }
}
