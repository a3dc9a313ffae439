/*
 * Takes an id from the object's name on creation, then fills the label from it on start.
 */
#include "core/text/LabelTexts.h"

#include "core/rules/Tuning.h"
#include "core/text/Text.h"
#include "engine/text/Format.h"
#include "engine/widgets/Label.h"

AUTHORABLE(LocalizedText);
AUTHORABLE(HardcodeText);

void LabelFiller::OnCreate() {
    // "I18_play" becomes "play"; whatever textid held before is overwritten.
    textid = MyDebug::ReplaceAll(Object().name, mark, "");
}

void LabelFiller::OnStart() {
    if (Label* label = Object().Get<Label>()) label->SetText(TextFor(*label));
}

std::string LocalizedText::TextFor(const Label& /*label*/) const {
    return MyDebug::Text(textid);
}

std::string HardcodeText::TextFor(const Label& label) const {
    return Format(label.Text(), MyDebug::Hardcode(textid));
}
