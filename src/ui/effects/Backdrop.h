#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class Camera;

/// A graphic that fills the screen, in a plain colour or an opaque sprite. Whenever it is wholly opaque, the cameras
/// drawn before its canvas would show nothing that can be seen, so they draw nothing until it fades or goes.
class Backdrop : public Behaviour {
public:
    /// Whether it hides all that the earlier cameras show.
    bool Hides() const;

private:
    void OnDisable() override { Uncover(); }
    void OnLateFrame() override;
    void Uncover();

    std::vector<Ref<Camera>> covered;
};
