#pragma once

#include "engine/scene/Behaviour.h"

class CanvasGroup;
class Image;
class Label;

/// The cover between two scenes. A loader, once its object is activated, fades in, fills its bar and changes the
/// scene. The cover in the arriving scene starts opaque, with the same tip, and fades out.
class UILoading : public Behaviour {
public:
    static void Describe(Type<UILoading>& type);

    /// The scene to load: the active one, unless another was set.
    int SceneIndex();
    void SetSceneIndex(int value) { sceneIndex = value; }

    /// Whether the scene is on its way out. Whatever costs something and then leaves asks this first.
    bool IsLeaving() const { return isLoader && Object().IsActiveSelf(); }

    Ref<Image> progress;
    bool paused = false;  ///< Holds the bar, and with it the change of scene.
    bool isTutorial = false;
    int tutorialIndex = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ChooseTip();
    void CheckLoad();
    int ChooseScene();
    void Arrive();

    bool checkFirstTimeScene = false;  ///< Goes home, or to the comic while the tutorial is unfinished.
    bool isLoader = true;
    Ref<CanvasGroup> background;
    Ref<Image> screenImage;
    float speed = 3;  ///< Bars a second, at most.
    float fadetime = 0.5f;
    float delay = 0;
    Ref<Label> tipText;
    int sceneIndex = -1;
    bool isHoldingLoad = false;
};
