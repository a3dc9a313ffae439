#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/SceneObject.h"

class Body;
class b2Body;

/// A shape that blocks, or as a trigger only notices. It belongs to the nearest `Body` on or above its object, and
/// without one it is scenery, which costs nothing while it stands still.
///
/// Two colliders meet when their layers do and either has a body. The enabled behaviours on a collider's object, and
/// on its body's, hear of it after the step.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);
    Collider() { WatchMoves(); }

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { Reshape(offset, value); }

    /// The exact box around it in the world, also while it is switched off.
    Rect Bounds() const { return ShapeAt(Object().ToWorld()).Bounds(); }
    /// Null for scenery.
    Body* AttachedBody() const;

protected:
    virtual Shape ShapeAt(const Affine& placement) const = 0;

    template <class Measure>
    void Reshape(Measure& measure, Measure value) {
        measure = value;
        MarkStale();
    }

private:
    friend class Body;
    friend class Contacts;
    friend class PhysicsWorld;

    void OnEnable() override { MarkStale(); }
    void OnDisable() override;
    void OnMoved() override { MarkStale(); }
    void OnParentChanged() override { Rebuild(); }

    /// Has `Sync` called before the next step or query.
    void MarkStale();
    /// Brings the fixtures up to date.
    void Sync();
    /// Drops the fixtures now; the next `Sync` makes them anew, on whichever body is the nearest then.
    void Rebuild();

    Vec2 offset{0, 0};
    bool isTrigger = false;

    bool isStale = false;
    Ref<Body> body;
    b2Body* carrier = nullptr;  ///< Null while there are no fixtures.
    Shape builtShape;
    int builtLayer = 0;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Reshape(size, value); }

private:
    Shape ShapeAt(const Affine& placement) const override { return Shape::Box(placement, Offset(), size); }

    Vec2 size{1, 1};
};

class CircleCollider : public Collider {
public:
    static void Describe(Type<CircleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

private:
    Shape ShapeAt(const Affine& placement) const override { return Shape::Circle(placement, Offset(), radius); }

    float radius = 0.5f;
};

/// Upright and without friction: it slides over the seams between tiles.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Reshape(size, value); }

private:
    Shape ShapeAt(const Affine& placement) const override { return Shape::Capsule(placement, Offset(), size); }

    Vec2 size{1, 2};
};
