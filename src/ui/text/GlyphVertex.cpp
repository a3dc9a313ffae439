/*
 * Turns a curve into vertical offsets for a label's characters. The base class owns the label and
 * writes the offsets, and asks the subclass for each height through `Height`. The animated kind
 * reshapes the text every frame, while the static one does so only after being enabled or when the
 * text differs from the remembered copy.
 */
#include "ui/text/GlyphVertex.h"

AUTHORABLE(GlyphVertexAnimator);
AUTHORABLE(GlyphVertexStatic);

namespace {

constexpr Alignment topRight{{1, 1}};
constexpr Alignment centred;

float Share(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

}  // namespace

void GlyphVertex::Describe(Type<GlyphVertex>& type) {
    type.Required("curve", &GlyphVertex::curve);
}

void GlyphVertex::OnCreate() {
    label = Object().Need<Label>();
}

void GlyphVertex::OnEnable() {
    bakText = label->Text();
}

void GlyphVertex::OnDisable() {
    SetVertex(false);
    bakText.clear();
}

void GlyphVertex::SetVertex(bool isCurved) {
    bakText = label->Text();
    // Flat text is simply an empty list. An empty label never reaches `Share`, so that never
    // divides by zero.
    label->characterOffsets.clear();
    const int count = isCurved ? label->CharacterCount() : 0;
    for (int i = 0; i < count; ++i) label->characterOffsets.emplace_back(0, Height(i, count));
}

void GlyphVertexAnimator::Describe(Type<GlyphVertexAnimator>& type) {
    type.Base<GlyphVertex>().Field("CurveScale", &GlyphVertexAnimator::CurveScale);
    type.Field("duration", &GlyphVertexAnimator::duration);
}

float GlyphVertexAnimator::Height(int index, int count) const {
    // Each character is ahead of the one before it. Halfway through the duration, character 3 of 4
    // reads the curve at 0.5 + 0.75, which wraps to 0.25.
    return curve.Evaluate(Repeat(timer / duration + Share(index, count), 1)) * CurveScale;
}

void GlyphVertexAnimator::OnFrame() {
    timer = Repeat(timer + Time::Delta(), duration);
    SetVertex(true);
}

void GlyphVertexStatic::Describe(Type<GlyphVertexStatic>& type) {
    type.Base<GlyphVertex>().Field("slope", &GlyphVertexStatic::slope);
}

float GlyphVertexStatic::Height(int index, int count) const {
    float value = curve.Evaluate(Share(index, count));
    // The end that the text is aligned by stays on the line.
    if (label->align == topRight) value -= 1;
    // Of five characters the last has a share of 0.8, so 0.4 is taken off, which is the middle
    // character's share.
    if (label->align == centred) value -= Share(count - 1, count) / 2;
    return value * label->PreferredWidth() * slope;
}

void GlyphVertexStatic::OnEnable() {
    GlyphVertex::OnEnable();
    // Disabling laid the text flat, and enabling has just remembered the current text, so the text
    // comparison alone would leave it flat.
    isInited = false;
}

void GlyphVertexStatic::OnFrame() {
    if (isInited && !HasTextChanged()) return;
    SetVertex(true);
    isInited = true;
}
