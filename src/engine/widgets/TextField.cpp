/*
 * Holds the text as decoded characters with a caret index among them, and encodes it to UTF-8 for
 * the label. A press places the caret and starts the editing; while that lasts, OnFrame passes the
 * frame's typed text to Insert and its keys to Press. Show carries the result over to the label,
 * the placeholder and the caret.
 */
#include "engine/widgets/TextField.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/HitTest.h"
#include "engine/widgets/Label.h"

namespace {

constexpr float blinkPeriod = 1;

}  // namespace

AUTHORABLE(TextField);

void TextField::Describe(Type<TextField>& type) {
    type.Base<Component>()
        .Required("label", &TextField::label)
        .Required("caret", &TextField::caret)
        .Field("placeholder", &TextField::placeholder)
        .Field("limit", &TextField::limit)
        .Field("onChanged", &TextField::onChanged)
        .Field("onSubmit", &TextField::onSubmit);
}

std::string TextField::Text() const {
    return Utf8::Encode(characters);
}

// Goes through Insert, so the limit and the filter apply here too and the caret ends up behind the
// text. It does not invoke onChanged.
void TextField::SetText(std::string_view value) {
    characters.clear();
    caretIndex = 0;
    Insert(value);
    Show();
}

void TextField::SetEditing(bool value) {
    editing = value;
    Show();
}

void TextField::OnPointerDown(const PointerEventData& event) {
    const float x = PixelToLocal(label->Object(), event.position).x;
    // The caret goes before the first character whose centre is not left of the press: with
    // centres at 5, 15 and 25, a press at 17 gives index 2.
    caretIndex = 0;
    while (caretIndex < std::ssize(characters) && label->CharacterArea(caretIndex).Center().x < x) ++caretIndex;
    SetEditing(true);
}

void TextField::OnFrame() {
    if (!editing) return;
    if (IsPressedElsewhere()) return SetEditing(false);

    // Comparing with a copy means that a letter typed and erased within one frame does not count
    // as a change.
    const std::u32string before = characters;
    // Typed text goes in before the frame's keys act, whatever order the two came in.
    Insert(TheInput().TypedText());
    for (const KeyEvent& event : TheInput().KeyEvents()) {
        if (event.down) Press(event.key);
    }
    if (characters != before) {
        Show();
        onChanged.Invoke();
    }
    blinkTime += Time::UnscaledDelta();
    // Tests editing again because a Return in the loop above may have ended it.
    caret->Object().SetActive(editing && Repeat(blinkTime, blinkPeriod) < blinkPeriod / 2);
}

bool TextField::IsPressedElsewhere() const {
    return std::ranges::any_of(TheInput().PointerEvents(), [this](const PointerEvent& event) {
        return event.kind == PointerEvent::Kind::Down && HitTest(event.position).Receiver() != &Object();
    });
}

void TextField::Insert(std::string_view typed) {
    for (const char32_t character : Utf8::Decode(typed)) {
        // Drops line breaks, tabs and other codes below the space, and silently whatever exceeds
        // the limit, which counts characters and not bytes.
        if (character >= ' ' && std::ssize(characters) < limit) characters.insert(caretIndex++, 1, character);
    }
}

void TextField::Press(std::string_view key) {
    const int length = int(characters.size());
    if (key == "Backspace" && caretIndex > 0) characters.erase(--caretIndex, 1);
    // With the caret at the end this erases nothing, since erase accepts a position equal to the
    // length.
    if (key == "Delete") characters.erase(caretIndex, 1);
    if (key == "Left") caretIndex = std::max(caretIndex - 1, 0);
    if (key == "Right") caretIndex = std::min(caretIndex + 1, length);
    if (key == "Home") caretIndex = 0;
    if (key == "End") caretIndex = length;
    Show();
    // Clears editing before the handlers run, so a handler may start it again, and a second Return
    // in the frame does not submit twice.
    if (key == "Return" && std::exchange(editing, false)) onSubmit.Invoke();
}

void TextField::Show() {
    label->SetText(Text());
    if (placeholder) placeholder->SetActive(characters.empty() && !editing);

    // A long text slides to the left, as far as keeps the caret in the window.
    const float caretX = caretIndex > 0 ? label->CharacterArea(caretIndex - 1).max.x : 0;
    const float room = label->Object().Parent()->Need<RectTransform>().Width() - caret->Width();
    // The caret's own width is kept free too. With a room of 200, a caretX of 260 gives a slide of
    // -60 and puts the caret at 200; a caretX of 150 gives 0.
    const float slide = std::min(room - caretX, 0.f);
    label->Rectangle().SetAnchoredPosition({slide, 0});
    caret->SetAnchoredPosition({slide + caretX, 0});
    caret->Object().SetActive(editing);
    blinkTime = 0;
}
