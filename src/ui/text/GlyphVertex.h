#pragma once

#include "engine/widgets/Label.h"

/// Raises each character of its object's label along a curve. The text lies flat while this is disabled.
class GlyphVertex : public Behaviour {
public:
    static void Describe(Type<GlyphVertex>& type);

    /// Shapes the text, or lays it flat.
    void SetVertex(bool isCurved);
    /// Since it was last shaped.
    bool HasTextChanged() const { return bakText != label->Text(); }

protected:
    /// Of character `index` among `count`.
    virtual float Height(int index, int count) const = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Curve curve;  ///< From 0 to 1.
    Ref<Label> label;

private:
    std::string bakText;
};

/// A wave that runs through the text, in game time.
class GlyphVertexAnimator : public GlyphVertex {
public:
    static void Describe(Type<GlyphVertexAnimator>& type);

    float CurveScale = 1;
    float duration = 1;  ///< Of one run through the text.

private:
    float Height(int index, int count) const override;
    void OnFrame() override;

    float timer = 0;
};

/// A fixed slant or bend, in proportion to the text's width.
class GlyphVertexStatic : public GlyphVertex {
public:
    static void Describe(Type<GlyphVertexStatic>& type);

    float slope = 0.15f;
    bool isInited = false;  ///< Clear it to have the text shaped again in the next frame.

private:
    float Height(int index, int count) const override;
    void OnEnable() override;
    void OnFrame() override;
};
