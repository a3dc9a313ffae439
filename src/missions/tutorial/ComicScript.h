#pragma once

#include "engine/scene/Behaviour.h"

/// Zooms the main camera out on a narrow screen, until the whole width of the comic shows.
class ComicScript : public Behaviour {
    void OnCreate() override;
};
