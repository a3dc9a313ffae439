#include "engine/widgets/Interface.h"

#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"

Interface::Interface() {
    TheInput();  // Made first, it gathers a frame's events before they are asked for here.
}

void Interface::OnFrameBegin() {
    for (const PointerEvent& event : TheInput().PointerEvents()) router.Route(event);
}

void Interface::OnLayout() {
    canvases.ForEach([](Canvas& canvas) { canvas.Fit(); });
    layouts.ForEach([](Layout& layout) { layout.Arrange(); });
}
