/*
 * Holds the layers of a background with their scroll factors, and prepares the pieces while it is
 * enabled. Loading checks that the two lists match; each frame then measures a piece between its
 * two marks and sorts its pictures by their place among the children.
 */
#include "run/background/BackgroundEdit.h"

#include "engine/base/EnumNames.h"
#include "engine/content/Type.h"
#include "engine/render/Renderer.h"
#include "run/background/GroundController.h"

namespace {

/// Puts a piece's pictures on the sorting layer that it is named after, each behind the one before.
void SortPictures(SceneObject& piece) {
    // A name that is no sorting layer leaves each picture on the layer it has.
    const std::optional<SortingLayer> layer = ParseEnum<SortingLayer>(piece.name);
    int order = 0;
    for (SceneObject* child : piece.Children()) {
        if (Renderer* picture = child->Get<Renderer>()) {
            picture->sortingLayer = layer.value_or(picture->sortingLayer);
            picture->sortingOrder = order;
        }
        // Children without a picture use up a place too: if the second of three has none, the
        // others get 0 and -2.
        --order;
    }
}

}  // namespace

AUTHORABLE(BackgroundEdit);

void BackgroundEdit::Describe(Type<BackgroundEdit>& type) {
    type.Required("bgs", &BackgroundEdit::bgs).Required("scrolls", &BackgroundEdit::scrolls);
    type.Field("starts", &BackgroundEdit::starts).Field("ends", &BackgroundEdit::ends);
}

void BackgroundEdit::Loaded(const Node& node) const {
    if (bgs.size() != scrolls.size()) node.Fail("{} layers, but {} scroll factors", bgs.size(), scrolls.size());
}

void BackgroundEdit::OnFrame() {
    // The marks are optional, so these lists may be shorter; pieces past the shortest list are
    // left alone.
    for (std::size_t i = 0; i < std::min({bgs.size(), starts.size(), ends.size()}); ++i) {
        if (!starts[i] || !ends[i]) continue;
        // The marks may stand in either order: -5 and 25 give 30, as do 25 and -5.
        bgs[i]->interval = std::abs(ends[i]->Position().x - starts[i]->Position().x);
        SortPictures(bgs[i]->Object());
    }
}
