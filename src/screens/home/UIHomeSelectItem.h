#pragma once

#include "ui/widgets/TouchButton.h"

/// A hero's tile in the home screen's list. Its place among its siblings is its row of the hero table.
class UIHomeSelectItem : public Behaviour {
public:
    static void Describe(Type<UIHomeSelectItem>& type);

    void UpdateView();
    /// Selects the item; if it is selected already, points to what can be done with its hero.
    void OnTap(Ref<UIHomeSelectItem> item);
    void OnButton();

    Ref<RectTransform> rootTransform;
    Ref<Image> selectImage;
    Ref<TouchButton> button;
    int characterid = 0;

private:
    Ref<Image> lockImage;
    Ref<Label> nameText;
    Ref<SceneObject> selectedRim;
};
