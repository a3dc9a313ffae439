#pragma once

#include <optional>

#include "engine/content/EventList.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/ScrollAxis.h"
#include "engine/widgets/Widget.h"

/// Moves `content` behind its own rectangle along one axis, by drags and the wheel, in unscaled time. Code and tweens
/// may move the content too.
class ScrollView : public Widget, public DragHandler {
public:
    enum class Axis { Horizontal, Vertical };

    static void Describe(Type<ScrollView>& type);

    RectTransform& Content() const { return *content; }

    /// 0 with the content's left or bottom end in view and 1 at the other end; beyond those while it is overdrawn.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    /// Of the content, in interface units a second.
    Vec2 Velocity() const;
    void StopMovement() { velocity = 0; }

    bool AcceptsDrag(Vec2 direction) const override;
    void OnTouched(const PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnWheel(float notches) override;

    EventList onDrag;
    EventList onDragEnd;  ///< `Velocity` is then the speed of the release.

private:
    struct Drag {
        int pointer;
        float grip;          ///< From the finger to where it wants the content.
        float lastPosition;  ///< Of the content, a frame ago.
    };

    void OnLateFrame() override;
    void OnDisable() override;

    int Index() const { return static_cast<int>(axis); }
    ScrollAxis Range() const;
    float Position() const { return content->AnchoredPosition()[Index()]; }
    void MoveTo(float position);
    float FingerPosition(Vec2 pixel) const;
    void MeasureVelocity(float seconds);
    void PlaceThumb(const ScrollAxis& range) const;

    Ref<RectTransform> content;
    Ref<RectTransform> thumb;  ///< Optional: shows which part is in view.
    Axis axis = Axis::Vertical;
    bool elastic = true;
    bool inertia = true;
    float wheelSpeed = 220;  ///< What one notch adds to the velocity; 0 ignores the wheel.

    std::optional<Drag> drag;
    float velocity = 0;
};
