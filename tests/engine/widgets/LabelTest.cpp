/*
 * Checks labels by the quads they draw, without rendering a picture, and that a bad style is
 * refused.
 */
#include "WidgetTest.h"
#include "engine/render/DrawList.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"

namespace {

class Labels : public WidgetTest {
protected:
    /// The first corner of every quad that the canvas draws, in pixels.
    std::vector<Vec2> Quads() {
        DrawList list;
        list.Begin(*canvas->Need<Canvas>().View(), {800, 450});
        canvas->Need<Canvas>().Draw(list);
        std::vector<Vec2> quads;
        const auto& corners = list.Batches().corners;
        // Four corners in a row make a quad, hence the step of 4.
        for (std::size_t i = 0; i < corners.size(); i += 4) quads.push_back(corners[i].position);
        return quads;
    }
};

}  // namespace

TEST_F(Labels, CharactersAreRevealedAndMovedOneByOne) {
    Label& label = Add("{name: Text, with: {Label: {text: a bc, style: body}}}").Need<Label>();
    const std::vector<Vec2> flat = Quads();
    // The space draws nothing, so four characters give three quads.
    ASSERT_EQ(flat.size(), 3u);

    // The space does count here: "a", the space and "b" are shown, which makes two quads. The
    // offsets go by character too, so the third one moves the second quad.
    label.visibleCharacters = 3;
    label.characterOffsets = {{0, 0}, {0, 0}, {0, 7}};
    const std::vector<Vec2> moved = Quads();
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_THAT(moved[0] - flat[0], IsAt(0, 0));
    EXPECT_THAT(moved[1] - flat[1], IsAt(0, 7));
}

TEST_F(Labels, AnUnknownStyleIsAnError) {
    EXPECT_THROW(Add("{name: Text, with: {Label: {style: fancy}}}"), ContentError);
}
