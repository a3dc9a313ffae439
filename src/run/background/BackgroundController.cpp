/*
 * Turns authored pieces into scrolling layers and switches them on and off as one background.
 * Creation builds one layer for each piece; each activation lines the layers up at the camera and
 * starts the sounds, and camera steps then shift each layer by its own factor. Layers and scroll
 * factors are matched by index, so their order must stay the same. The power-up's background uses
 * its last layer as a cover that fades in over the chapter and out again.
 */
#include "run/background/BackgroundController.h"

#include "core/base/Tag.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Template.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RendererTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "run/background/BackgroundEdit.h"
#include "run/background/GroundController.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/level/LevelManager.h"
#include "sound/SoundManager.h"

namespace {

constexpr float layerLead = 1;
constexpr float fadeInTime = 1;
constexpr float fadeOutTime = 0.5f;
constexpr float shockwaveTime = 0.3f;

/// Starts a layer just left of the camera, with its pieces in a row.
void LineUp(SceneObject& layer, float cameraX) {
    layer.SetLocalPosition({cameraX - layerLead, layer.LocalPosition().y});
    // Each child needs a GroundController. Two pieces with an interval of 30 stand at 0 and 30,
    // which also undoes any leapfrogging since the last activation.
    float x = 0;
    for (SceneObject* piece : layer.Children()) {
        piece->SetLocalPosition({x, piece->LocalPosition().y});
        x += piece->Need<GroundController>().interval;
    }
}

}  // namespace

AUTHORABLE(BackgroundController);

void BackgroundController::Describe(Type<BackgroundController>& type) {
    type.Required("backgroundEdit", &BackgroundController::backgroundEdit)
        .Field("sounds", &BackgroundController::sounds)
        .Field("isPowerupBackground", &BackgroundController::isPowerupBackground);
}

void BackgroundController::OnCreate() {
    // Left enabled, it would sort the marked pieces again in every frame and overwrite the sorting
    // layers that are set below.
    backgroundEdit->SetEnabled(false);
    for (const Ref<GroundController>& piece : backgroundEdit->bgs) BuildLayer(*piece);
}

void BackgroundController::BuildLayer(GroundController& piece) {
    SceneObject& layer = TheWorld().Create(fmt::format("Bg{}", backgrounds.size() + 1), &Object());
    // GroundRenderers looks at the tag of the layer, not of the piece.
    layer.tag = piece.Object().tag;
    piece.Object().SetParent(&layer);
    // The twin is looked up by name, so the piece's object must still bear its template's name
    // here.
    if (piece.needDuplicate) Template::Named(piece.Object().name).Instantiate(&layer);
    backgrounds.emplace_back(layer);
}

void BackgroundController::OnEnable() {
    for (const Ref<SceneObject>& layer : backgrounds) LineUp(*layer, Camera::Main().Object().LocalPosition().x);
    for (const Ref<AudioSource>& sound : sounds) {
        sound->Rewind();
        SoundManager::Instance().PlaySound(*sound);
    }
    if (isPowerupBackground) return PowerupFadeIn();
    // Brings back ground that OnPowerupGet may have sunk before this chapter was hidden.
    for (Renderer* renderer : GroundRenderers()) renderer->sortingLayer = SortingLayer::Ground;
}

// Each background has an atlas to itself, and the endless level passes through them all.
void BackgroundController::OnDisable() {
    // As the atlas is shared, the first picture found is enough to reach it.
    const auto* picture = Object().GetInChildren<SpriteRenderer>();
    if (picture && picture->sprite) TheGraphics().DropAtlas(*picture->sprite->texture);
}

void BackgroundController::OnCameraMove(float delta) {
    // With a step of 2 and a factor of 0.5 the layer moves 1, so it slips back by 1 on the screen.
    // BackgroundEdit refuses content whose layers and factors differ in number, which keeps the
    // index in range.
    for (std::size_t i = 0; i < backgrounds.size(); ++i)
        backgrounds[i]->Translate({delta * backgroundEdit->scrolls[i], 0});
}

void BackgroundController::Hide() {
    Object().SetActive(false);
    for (const Ref<AudioSource>& sound : sounds) SoundManager::Instance().StopSound(*sound);
}

void BackgroundController::OnPowerupGet() {
    for (Renderer* renderer : GroundRenderers()) renderer->sortingLayer = SortingLayer::Background;
}

std::vector<Renderer*> BackgroundController::GroundRenderers() const {
    std::vector<Renderer*> renderers;
    // The list is passed through each call, so that the renderers of several ground layers add up.
    for (const Ref<SceneObject>& layer : backgrounds)
        if (layer->tag == Tag::Ground) renderers = layer->GetAllInChildren<Renderer>(std::move(renderers));
    return renderers;
}

void BackgroundController::PowerupFadeIn() {
    // The chapter stays on until the cover is opaque, or a gap would show through. Which chapter
    // to hide is looked up when the fade ends, not when it starts.
    FadeCover(0, 1, fadeInTime).OnComplete([] { LevelManager::Instance().CurrBackground()->Hide(); });
}

void BackgroundController::PowerupFadeOut() {
    // The object has to stay active until the end, since its cover is still being drawn.
    FadeCover(1, 0, fadeOutTime).OnComplete([this] { Object().SetActive(false); });
    SimpleCameraController::Instance().Shockwave(TheRunHero().Position(), 1, shockwaveTime);
}

Sequence BackgroundController::FadeCover(float from, float to, float seconds) {
    // Left to finish, an overtaken fade in would hide the chapter that has just come back.
    KillTweens(Object());
    const Sequence fade = NewSequence().Unscaled();
    // There must be at least one layer. The starting alpha is set at once, so no frame shows the
    // old one, and all the fades begin together at time 0.
    for (Renderer* renderer : backgrounds.back()->GetAllInChildren<Renderer>()) {
        renderer->color.a = from;
        fade.Insert(0, Fade(*renderer, to, seconds));
    }
    return fade;
}
