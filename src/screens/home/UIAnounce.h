#pragma once

#include "ui/panels/UIBase.h"

class Image;
class Label;

/// The news, or the remote configuration's call to update the game.
class UIAnounce : public Panel<UIAnounce> {
public:
    static void Describe(Type<UIAnounce>& type);

    /// Opens the home scene: on this panel if an update is needed and it is the first arrival since the launch, and
    /// otherwise on the usual page.
    void OnArrival();
    void GoToAppStore();

private:
    void OnShow() override;
    void UpdateView(Sequence sequence) override;
    void OnHide(Sequence sequence) override;

    Ref<SceneObject> nextRoot, updateRoot;
    Ref<Image> titleImage;
    Ref<Label> updateDesc;
};
