/*
 * Acts out a rewarded advertisement with a dialog and a progress bar, sending the AdReports of its
 * course as it goes. Preload must have run before CanShow admits a placement, and
 * GiveStandInPlacements fills blank rewarded ids so that they pass its test for an empty name.
 */
#include "engine/widgets/Image.h"
#include "platform/settings/Settings.h"
#include "platform/settings/StrType.h"
#include "services/desktop/DesktopDialog.h"
#include "services/desktop/DesktopServices.h"

namespace {

constexpr float videoSeconds = 4;
constexpr std::string_view standInPlacement = "placeholder";

bool IsRewardedPlacement(std::string_view id) {
    // "SceneRevive" would count as rewarded; "HomeSceneAds" would not, because of its ending, nor
    // would a name without "Scene".
    return Contains(id, "Scene") && !id.ends_with("SceneAds");
}

}  // namespace

void GiveStandInPlacements(Settings& settings) {
    for (const AccountId& id : StrType::all) {
        if (!IsRewardedPlacement(id.name)) continue;
        std::string& value = settings.ids[std::string(id.name)];
        // An id that the settings already give is kept.
        if (value.empty()) value = standInPlacement;
    }
}

void PlaceholderAds::Preload() {
    isLoaded = true;
    Report(AdReport::PreloadSucceeded);
    Report(AdReport::VideoLoaded);
}

void PlaceholderAds::Show(const std::string&) {
    DesktopDialog& dialog = DesktopDialog::Open("PlaceholderAd");
    Report(AdReport::ShowSucceeded);
    // Holds while the video runs: leaving early reports the lost reward before the closing.
    dialog.onDismissed = [this] {
        Report(AdReport::RewardFailed, "closed early");
        Report(AdReport::Closed);
    };

    Image& bar = Ref<SceneObject>(dialog.Object().Find("Window/Progress/Fill"))->Need<Image>();
    const Tween video = TweenFloat(dialog, 0, 1, videoSeconds, [&bar](float share) { bar.SetFillAmount(share); });
    video.Ease(Ease::Linear).Unscaled().OnComplete([this, &dialog] {
        Report(AdReport::Finished);
        Report(AdReport::RewardGranted);
        // Must be replaced before Dismiss, or a video watched to its end would also report
        // RewardFailed.
        dialog.onDismissed = [this] { Report(AdReport::Closed); };
        dialog.Dismiss();
    });
}
