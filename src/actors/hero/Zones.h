#pragma once

#include <optional>

#include "core/enums/ETutorialAction.h"
#include "engine/tween/Tween.h"

/// What a stretch of the level imposes on the hero until its closing zone: what the controls may do, a locking
/// spring's hold, and wind.
class HeroZones {
public:
    ETutorialAction CurrAction() const { return currAction; }
    void SetCurrAction(ETutorialAction value) { currAction = value; }
    bool IsLocked() const { return isLocked; }
    void SetLocked(bool value) { isLocked = value; }
    bool IsWindy() const { return isWindy; }
    float WindModifier() const { return windModifier; }
    void SetWindModifier(float value) { windModifier = value; }

    void StartWind() { isWindy = true; }
    void StopWind() { isWindy = false; }
    /// The wind's factor, and the volume of its sound, each move by one tween at a time.
    void KillWindTween() { windTween.Kill(); }
    void SetWindTween(Tween tween) { windTween = std::move(tween); }
    void KillWindSoundTween() { windSoundTween.Kill(); }
    void SetWindSoundTween(Tween tween) { windSoundTween = std::move(tween); }

    /// Once thrown away, closing zones are stood in for by this x, past which the hero has left every stretch.
    void EndAt(float x) { zonesEndX = x; }
    bool IsPastEnd(float x) const { return zonesEndX && x >= *zonesEndX; }
    /// The lock and the stand-in end go; the caller ends the rest.
    void Leave() {
        zonesEndX.reset();
        isLocked = false;
    }

private:
    ETutorialAction currAction = ETutorialAction::Any;
    bool isLocked = false, isWindy = false;
    float windModifier = 1;
    Tween windTween, windSoundTween;
    std::optional<float> zonesEndX;
};
