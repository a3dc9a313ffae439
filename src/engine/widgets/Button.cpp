#include "engine/widgets/Button.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/widgets/Image.h"

AUTHORABLE(Button);

void Button::Describe(Type<Button>& type) {
    type.Base<Component>()
        .Field("onClick", &Button::onClick)
        .Field("interactable", &Button::interactable)
        .Field("sink", &Button::sink);
}

float Button::Sinking() const {
    const Image* image = fingers > 0 ? Object().Get<Image>() : nullptr;
    return image && image->HasStandIn() ? sink : 0;
}

void Button::OnPointerDown(const PointerEventData&) {
    ++fingers;
    ShowPressed(interactable);
}

void Button::OnPointerUp(const PointerEventData&) {
    if (--fingers == 0) ShowPressed(false);
}

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable) onClick.Invoke();
}

void Button::OnDisable() {
    ShowPressed(false);
}

void Button::ShowPressed(bool pressed) {
    Image* image = Object().Get<Image>();
    if (image) image->SetStandIn(pressed ? TheSprites().Find(image->GetSprite().Name() + "_pressed") : Sprite());
}
