#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/panels/TutorialBase.h"

class Animator;
class GlyphVertexAnimator;
class TouchButton;
class TutorialEventManager;
class UIMsgText;

/// Holds the scene's tutorials and guides, and all that their steps say and show. Showing it starts the current one.
/// Every `name` of a text is an id of the text table.
class UITutorial : public TutorialBase {
public:
    static void Describe(Type<UITutorial>& type);

    /// Empty in a scene that has none.
    static Ref<UITutorial> Instance();

    /// Changes the text of the open dialog, with a bounce.
    void SetDialog(const std::string& name);
    void SetDialogText(const std::string& name);
    void ShowDialog(const std::string& name);
    void HideDialog();
    void SetVertexAnimator(bool value);

    /// A toast beside the skill bar.
    void ShowSkillMsg(const std::string& name);
    void HideSkillMsg();
    /// A toast at `guidemsgViewport`.
    void ShowGuideMsg(const std::string& name);
    void HideGuideMsg();
    void SetGuideMsgViewportX(float x) { guidemsgViewport.x = x; }
    void SetGuideMsgViewportY(float y) { guidemsgViewport.y = y; }
    void ResetGuideMsgViewport() { guidemsgViewport = {0.5f, 0.5f}; }
    /// "You did it!"
    void ShowSlideText();

    /// By the name of a bool of `animator`.
    void StartAnimation(const std::string& name);
    void StopAnimation(const std::string& name);
    /// These two slide the panel's first element in and out.
    void ShowGesture();
    void HideAnimation();

    void SetHighlightMask(bool active);
    /// Chooses what `SetHighlightMask` switches.
    void SetHighlightMaskTarget(Ref<SceneObject> target) { highlightMask = target; }
    void Highlight(Ref<Image> image);
    /// These three make a control button bounce.
    static void HighlightButton(TouchButton& button, bool value);
    void HighlightLeftButton(bool value);
    void HighlightRightButton(bool value);

    std::vector<Ref<TutorialEventManager>> eventManagers;          ///< By tutorial index.
    std::vector<Ref<TutorialEventManager>> eventManagersForGuide;  ///< By guide index.
    Ref<CanvasGroup> dialog;
    Ref<CanvasGroup> canvasGroup, dialogGroup;  ///< The panel itself never fades these.
    Ref<Animator> animator;                     ///< Plays the hints.
    Ref<Animator> dialogAnimator;
    Ref<Label> dialogText;
    Ref<SceneObject> highlightMask;
    Ref<GlyphVertexAnimator> vertexAnimator;

private:
    void OnStart() override;
    void UpdateView(Sequence sequence) override;
    void OnHide(Sequence sequence) override;

    Ref<UIMsgText> skillmsg;
    Ref<UIMsgText> guidemsg;
    Vec2 guidemsgViewport{0.5f, 0.5f};
};
