/*
 * Defines what an advertisement service must offer and how it reports back. An implementation
 * calls Report, which posts the message for the next frame instead of calling the game at once.
 */
#pragma once

#include <string>

#include "platform/outside/BetweenFrames.h"

enum class AdReport {
    PreloadSucceeded,
    PreloadFailed,
    InterstitialLoaded,
    VideoLoaded,
    ShowSucceeded,
    ShowFailed,
    Finished,
    Closed,
    Clicked,
    RewardGranted,
    RewardFailed,
};

/// Plays video advertisements. Every `Show` ends in the report `ShowFailed` or `Closed`.
class AdService : public Service {
public:
    virtual void Initialise(const std::string& appId) = 0;
    virtual void Preload() = 0;
    virtual bool CanShow(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;

    std::function<void(AdReport, const std::string& message)> onReport;

protected:
    void Report(AdReport report, std::string message = "") {
        // The report and message are copied, but onReport is looked up on delivery, so the service
        // must still exist then.
        BetweenFrames::Post([=, this] {
            if (onReport) onReport(report, message);
        });
    }
};
