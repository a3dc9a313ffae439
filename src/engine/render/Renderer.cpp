/*
 * Names the values of a renderer that content can set, and keeps it among the stage's renderers
 * while it is enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Stage.h"

AUTHORABLE(Renderer);

void Renderer::Describe(Type<Renderer>& type) {
    type.Base<Component>()
        .Field("color", &Renderer::color)
        .Property("alpha", &Renderer::SetAlpha)
        .Field("sortingLayer", &Renderer::sortingLayer)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("material", &Renderer::material)
        .Property("_FlashAmount", &Renderer::SetFlashAmount);
}

const Material& Renderer::GetMaterial() {
    if (!material) material = Material::Create();
    return material;
}

void Renderer::OnCreate() {
    // Breaks ties in the drawing order: at equal layer and order, the one created later lies in
    // front.
    serial = ++TheStage().lastSerial;
}

void Renderer::OnEnable() {
    TheStage().renderers.Add(*this);
}

void Renderer::OnDisable() {
    TheStage().renderers.Remove(*this);
}
