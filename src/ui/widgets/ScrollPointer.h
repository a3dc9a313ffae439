#pragma once

#include "engine/widgets/ScrollView.h"

/// Makes a sideways scroll view snap to whole pages. Content binds the view's drag events to the two `OnScrollDrag`s.
class ScrollPointer : public Behaviour {
public:
    static void Describe(Type<ScrollPointer>& type);

    /// Sizes the content and puts page `initIndex` in view. Only with `initSwitch` does that become the current page.
    void Init(bool initSwitch);
    /// Slides to a page, in game time.
    void SwitchTo(int index);
    /// Follows the page under the view, which may lie beyond either end.
    void OnScrollDrag();
    /// Snaps to the nearest page, or after a flick to the next one that way.
    void OnScrollDragEnd();
    /// Sets the current page without moving, and always reports it.
    void IndexChanged(int index);
    /// Logs the scroll position.
    void OnScollDragNoScale();

    int CurrIndex() const { return currIndex; }
    int PrevIndex() const { return prevIndex; }

    Ref<ScrollView> scrollView;
    float contentInterval = 230;          ///< From one page to the next.
    float scrollVelocityThreshold = 100;  ///< A faster release is a flick.
    float margin = 0;                     ///< The content's width beyond its pages.
    float switchTime = 0.2f;
    int initIndex = 0;
    int totalCount = 0;
    EventList OnIndexChanged;

private:
    Vec2 PagePosition(int index) const;
    int Offset() const;
    int PageAtLeft() const;
    int NearestPage() const;

    Vec2 scrollDefaultPos{0, 0};
    int currIndex = 0;
    int prevIndex = 0;
    Tween snap;
};
