/*
 * Builds a dialog from a named template, fills it with copies of an item, and ends it through
 * Close, which choices and Dismiss share. Open returns a reference to a component of the object
 * that Close destroys, so callers must not keep it beyond the answer.
 */
#include "services/desktop/DesktopDialog.h"

#include "engine/widgets/Label.h"
#include "ui/motion/Pop.h"
#include "ui/widgets/TouchButton.h"

AUTHORABLE(DesktopDialog);

void DesktopDialog::Describe(Type<DesktopDialog>& type) {
    type.Field("note", &DesktopDialog::note).Field("items", &DesktopDialog::items).Field("item", &DesktopDialog::item);
    type.Operation("Dismiss", &DesktopDialog::Dismiss);
}

DesktopDialog& DesktopDialog::Open(std::string_view templateName) {
    SceneObject& object = Template::Named(templateName).Instantiate();
    object.SurviveLoads();
    PopOpen(*object.Find("Window")).Unscaled();
    return object.Need<DesktopDialog>();
}

void DesktopDialog::SetNote(std::string text) {
    note->SetText(std::move(text));
}

SceneObject& DesktopDialog::AddItem(std::initializer_list<std::string> texts) {
    SceneObject& added = item.Instantiate(items.Get());
    const std::vector<Label*> labels = added.GetAllInChildren<Label>();
    // More texts than the template has labels makes at() throw; labels beyond the last text keep
    // what the template gave them.
    for (std::size_t i = 0; i < texts.size(); ++i) labels.at(i)->SetText(texts.begin()[i]);
    return added;
}

void DesktopDialog::AddChoice(std::string text, std::function<void()> onChosen) {
    TouchButton& button = AddItem({std::move(text)}).Need<TouchButton>();
    button.ButtonReleased.emplace().Add(*this, [this, onChosen = std::move(onChosen)] { Close(onChosen); });
}

void DesktopDialog::Close(const std::function<void()>& answer) {
    // A second press on a dialog that is already destroyed ends here, so the player's answer is
    // given once.
    if (Object().IsDestroyed()) return;
    Object().Destroy();
    // Runs after Destroy, so an answer may itself open the next dialog, as the login does.
    if (answer) answer();
}
