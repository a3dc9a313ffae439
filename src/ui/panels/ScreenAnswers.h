#pragma once

#include <functional>

#include "engine/app/Application.h"
#include "engine/app/Service.h"

class PlayerBar;

/// What the interface asks of the screens, which come after it. The game fills these in as it starts.
struct ScreenAnswers : Service {
    /// The scene's player bar. Throws where there is none.
    std::function<PlayerBar&()> playerBar;

    static ScreenAnswers& Get() { return App().Use<ScreenAnswers>(); }
};
