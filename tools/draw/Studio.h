#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/Picture.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"
#include "playtest/session/Session.h"

/// The run scene before its start, emptied of its hero and scenery, with a camera that stands still at the origin.
/// What is put there is photographed strip by strip, and the strips are stacked into a sheet.
class Studio {
public:
    /// `view` is in units.
    Studio(int levelIndex, Vec2 view, float pixelsPerUnit);

    /// Writes a line of text that starts at `at`, and is `height` units tall. It goes with the next strip.
    void Caption(const std::string& text, Vec2 at, float height, Color color = Color::white);
    /// Paints a rectangle. It goes with the next strip too.
    void Fill(Rect area, Color color, SortingLayer layer = SortingLayer::Sky);
    /// The parent for anything else that should go with it.
    SceneObject& Props();

    void Wait(float seconds) { session.Wait(seconds); }
    /// Adds what the camera sees to the bottom of the sheet.
    void ShootStrip();
    int SheetHeight() const { return sheet.size.height; }
    /// Writes the sheet, prints the file's name and starts a new one. An empty sheet is not written.
    void Save(const std::string& file);

private:
    Session session;
    Ref<SceneObject> props;
    Picture sheet;
};
