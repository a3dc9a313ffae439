#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/panels/UIBase.h"

class Animator;

/// The cut-in that shows the hero and the name of its skill, while the game stands still.
class SuperFX : public Panel<SuperFX> {
public:
    static void Describe(Type<SuperFX>& type);

    /// Lets the game go on and the skill take effect. The animation calls it at its end.
    void ShowOver();

private:
    void OnShow() override;

    Ref<Animator> anim;
    Ref<Image> profileImage;
    Ref<Label> skillNameText;
};
