#pragma once

#include "engine/scene/Behaviour.h"

class GroundController;

/// A background's layers, each with its piece and its share of the camera's step: 1 stays with the camera.
/// While it is enabled, which in a run it never is, it measures and sorts the pieces that have both their marks.
class BackgroundEdit : public Behaviour {
public:
    static void Describe(Type<BackgroundEdit>& type);
    void Loaded(const Node& node) const;

    std::vector<Ref<GroundController>> bgs;
    std::vector<float> scrolls;

private:
    void OnFrame() override;

    std::vector<Ref<SceneObject>> starts;
    std::vector<Ref<SceneObject>> ends;
};
