#pragma once

#include "ui/panels/UIBase.h"

/// The panel of the scene's tutorials and guides, as the interface that opens it knows it. Showing it starts the
/// current one; the missions say what it holds.
class TutorialBase : public UIBase {};
