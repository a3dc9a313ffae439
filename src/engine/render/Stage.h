#pragma once

#include "engine/app/Application.h"
#include "engine/base/LayerMask.h"
#include "engine/scene/ActiveList.h"

class Camera;
class Renderer;

/// Knows the live cameras and renderers, and the order in which they are drawn.
class Stage : public Service {
public:
    /// The first is drawn first.
    const std::vector<Camera*>& Cameras() const { return cameras; }
    /// Those on the camera's layers, from back to front.
    std::vector<Renderer*> SeenBy(const Camera& camera);
    std::vector<Renderer*> OnLayers(LayerMask layers);

private:
    friend class Camera;
    friend class Renderer;

    std::vector<Camera*> cameras;
    ActiveList<Renderer> renderers;
    int lastSerial = 0;
};

inline Stage& TheStage() {
    return App().Use<Stage>();
}
