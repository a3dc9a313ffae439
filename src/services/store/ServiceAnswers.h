#pragma once

#include <functional>

#include "core/enums/ERewardType.h"
#include "engine/app/Application.h"
#include "engine/app/Service.h"

/// What the advertisements, the store and the channel ask of the screens, which come after them since they offer the
/// services. The game fills these in as it starts.
struct ServiceAnswers : Service {
    /// Shows a reward card at once; the queued ones follow it.
    std::function<void(ERewardType type, int param)> showRewardCard;
    /// The pre-run panel shows the mission that took the replaced one's place.
    std::function<void()> refreshReplacedMission;

    static ServiceAnswers& Get() { return App().Use<ServiceAnswers>(); }
};
