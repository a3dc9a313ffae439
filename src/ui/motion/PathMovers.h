#pragma once

#include "engine/scene/Behaviour.h"

/// Walks `target` from one point of a path to the next at an even speed, in game time.
class PathMover : public Behaviour {
public:
    static void Describe(Type<PathMover>& type);
    void Loaded(const Node& node) const;

protected:
    /// Sets off for a point, from wherever the target is.
    void HeadFor(int point);
    virtual void OnArrived(int point) = 0;
    int PointCount() const { return static_cast<int>(path.size()); }

    Ref<SceneObject> target;
    std::vector<Ref<SceneObject>> path;  ///< Two points or more.
    float speed = 5;

private:
    void OnFrame() override;

    std::optional<int> index;  ///< Of the point ahead; none until it sets off.
    Vec2 src{0, 0};
    Vec2 dst{0, 0};
    float timer = 0;
    float duration = 0;
};

/// Patrols the path there and back, at a speed that is drawn at each spawn.
class AutoMove : public PathMover {
public:
    static void Describe(Type<AutoMove>& type);

private:
    void OnStart() override;
    void OnSpawned() override;
    void OnArrived(int point) override;
    /// Starts the leg from a point to its neighbour.
    void CheckPath(int currIndex, bool isForward);

    bool isRandPos = true;  ///< Starts anywhere on the first leg.
    float speedMin = 3;
    float speedMax = 5;
    bool forward = true;
};

/// Goes round the path as a closed loop, from its first point each time that it is enabled.
class AutoMoveLoop : public PathMover {
public:
    static void Describe(Type<AutoMoveLoop>& type);

private:
    void OnEnable() override;
    void OnArrived(int point) override { HeadFor((point + 1) % PointCount()); }
};
