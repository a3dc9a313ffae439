#pragma once

#include "platform/time/PackedDate.h"
#include "ui/panels/UIBase.h"

class TextField;
class Toggle;
class TouchButton;

/// The options, and on the China build the entry for redeem codes. The settings themselves are `UIManager`'s.
class UIOption : public Panel<UIOption> {
public:
    static void Describe(Type<UIOption>& type);

    void OnTutorial(int index);
    void OnRestore();
    void OnRate();

    /// The redeem block takes the panel's place.
    void OnShowRedeem();
    void OnHideRedeem();
    /// Sends the typed code to the service, if it is well formed and the last request is old enough.
    void OnRedeem();

    Ref<SceneObject> redeemRoot;

private:
    void OnShow() override;
    void OnHide(Sequence sequence) override;

    Ref<Toggle> musicToggle, soundToggle;  ///< On while the music or the sound is off.
    Ref<Toggle> switchToggle;
    std::vector<Ref<SceneObject>> languageMarks;  ///< By language index.
    Ref<TouchButton> rateBtn, restoreBtn, showRedeemBtn;
    Ref<SceneObject> developerRoot;
    Ref<TextField> redeemInput;
    PackedDate redeemTime = 0;  ///< Of the last request.
};
