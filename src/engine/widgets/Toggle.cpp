/*
 * Changes the value and its look first and invokes the events afterwards, so handlers already see
 * the new state.
 */
#include "engine/widgets/Toggle.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/widgets/Image.h"

AUTHORABLE(Toggle);

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Component>()
        .Field("isOn", &Toggle::isOn)
        .Field("onSprite", &Toggle::onSprite)
        .Field("offSprite", &Toggle::offSprite)
        .Field("mark", &Toggle::mark)
        .Field("onTurnedOn", &Toggle::onTurnedOn)
        .Field("onTurnedOff", &Toggle::onTurnedOff)
        .Field("onChanged", &Toggle::onChanged)
        .Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    // Setting the present value again invokes nothing, which also stops handlers that set two
    // toggles from each other from going round forever.
    if (on == isOn) return;
    SetOnSilently(on);
    (on ? onTurnedOn : onTurnedOff).Invoke();
    onChanged.Invoke();
}

void Toggle::SetOnSilently(bool on) {
    isOn = on;
    // A state without a sprite leaves the image as it was.
    if (const Sprite& look = on ? onSprite : offSprite) Object().Need<Image>().SetSprite(look);
    if (mark) mark->SetActive(on);
}
