#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Behaviour.h"

class Label;

/// A window of an outside service, over whatever scene is showing. It lasts through scene loads until it is answered.
class DesktopDialog : public Behaviour {
public:
    static void Describe(Type<DesktopDialog>& type);
    static DesktopDialog& Open(std::string_view templateName);

    void SetNote(std::string text);
    /// Adds a copy of the `item` template, with these texts in its labels.
    SceneObject& AddItem(std::initializer_list<std::string> texts);
    /// Adds an item that is a button. Choosing it closes the dialog.
    void AddChoice(std::string text, std::function<void()> onChosen);

    /// What the close button does: `onDismissed`, and the dialog's end.
    void Dismiss() { Close(onDismissed); }
    std::function<void()> onDismissed;

private:
    void Close(const std::function<void()>& answer);

    Ref<Label> note;
    Ref<SceneObject> items;
    Template item;
};
