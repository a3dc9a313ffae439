#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/FillShape.h"
#include "engine/widgets/Graphic.h"

/// Shows a sprite over its rectangle, as a nine-slice if the sprite has borders; without a sprite, its plain colour.
/// It takes touches unless told otherwise.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);
    Image() { takesTouches = true; }
    void Loaded(const Node&) { SuggestSize(); }

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    /// Shown in place of the sprite until it is cleared, or the sprite changes.
    void SetStandIn(Sprite value) { standIn = std::move(value); }
    bool HasStandIn() const { return bool(standIn); }

    /// How much of it shows, from 0 to 1. A nine-slice bar keeps both its ends; anything else is cut off.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);

    /// Its own material, made on first use.
    const Material& GetMaterial();

    void Draw(const Brush& brush) override;

    FillDirection fill = FillDirection::Right;
    bool keepAspect = false;  ///< Fits the sprite inside the rectangle instead of stretching it.
    bool covers = false;      ///< With `keepAspect`, fills the whole rectangle instead, and spills beyond it.
    bool tiled = false;
    bool additive = false;
    /// Its sprite shows only inside the ellipse that fills its rectangle, as a glow does: only that is drawn.
    bool round = false;
    float borderScale = 1;

private:
    void OnCreate() override { SuggestSize(); }
    void SuggestSize();
    Rect DrawnArea(const Sprite& shown) const;

    Sprite sprite;
    Sprite standIn;
    Material material;
    float fillAmount = 1;
};
