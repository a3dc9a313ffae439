#pragma once

#include "ui/panels/UIBase.h"

class Image;

/// The strip of the selected hero's faces that drifts behind the home scene's menus.
class UIHomeScroll : public Panel<UIHomeScroll> {
public:
    static void Describe(Type<UIHomeScroll>& type);

    void UpdateView(Sequence sequence) override;

private:
    std::vector<Ref<Image>> scrollImages;
};
