#pragma once

#include "engine/app/Application.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Locale.h"
#include "platform/http/HttpClient.h"
#include "platform/save/SaveStore.h"
#include "platform/settings/Settings.h"
#include "platform/time/Clock.h"

/// What a Platform is made from.
struct PlatformOptions {
    std::string dataFolder;
    std::string saveFile;  ///< The save in which the clock remembers its reading.
    Settings settings;
    DeviceLanguage language = DeviceLanguage::Other;
    bool isDeveloper = false;
};

/// The device that the game runs on: its files, clock, network and analytics.
class Platform : public Service {
public:
    /// Throws when the data folder cannot be used, or another copy of the game has it. The source must outlive this.
    Platform(PlatformOptions options, ClockSource& clockSource);

    static Platform& Current() { return App().Use<Platform>(); }

    /// A save file of the data folder, opened on first use.
    SaveStore& Store(std::string_view fileName);
    /// Makes the saves safe against a power cut. It waits for the disk: keep it out of live play.
    void Checkpoint();

    const Settings settings;
    const DeviceLanguage language;
    const bool isDeveloper;
    const DataFolder folder;

private:
    void OnFrameBegin() override;
    void OnPauseChanged() override;

    ClockSource& clockSource;
    std::map<std::string, SaveStore, std::less<>> stores;  // Before the clock, which writes to one as it ends.

public:
    Clock clock;
    Analytics analytics{folder, clock};
    HttpClient http;  ///< Its replies arrive at the start of a frame.
};
