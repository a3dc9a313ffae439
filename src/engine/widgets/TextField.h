#pragma once

#include <string>

#include "engine/content/EventList.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

class Label;

/// One line of typed text. A press starts the editing; Enter, or a press elsewhere, ends it.
class TextField : public Widget, public PointerHandler {
public:
    static void Describe(Type<TextField>& type);

    std::string Text() const;
    void SetText(std::string_view value);

    void SetEditing(bool value);

    void OnPointerDown(const PointerEventData& event) override;

    EventList onChanged;
    EventList onSubmit;  ///< On Enter.

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { editing = false; }
    void OnFrame() override;

    bool IsPressedElsewhere() const;
    void Press(std::string_view key);
    void Insert(std::string_view typed);
    void Show();

    Ref<Label> label;  ///< At the left of a parent that clips it.
    Ref<SceneObject> placeholder;
    Ref<RectTransform> caret;
    int limit = 32;

    std::u32string characters;
    int caretIndex = 0;
    float blinkTime = 0;
    bool editing = false;
};
