#pragma once

#include "ui/panels/UIBase.h"

enum class EHeroPage { Costumes, Abilities };

/// The screen of a hero's costumes and abilities.
class UIHero : public Panel<UIHero> {
public:
    EHeroPage currTab = EHeroPage::Costumes;  ///< The tab that the next show opens on.
};
