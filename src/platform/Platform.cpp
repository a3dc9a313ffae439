/*
 * Gives each frame's unscaled time to the clock source, then lets HTTP replies in, and checkpoints
 * the opened saves when the game goes to the background.
 */
#include "platform/Platform.h"

#include "engine/time/Time.h"
#include "platform/time/ClockSource.h"

// The clock's initialiser already calls Store, so folder and stores must be declared before clock.
Platform::Platform(PlatformOptions options, ClockSource& clockSource)
    : settings(std::move(options.settings)),
      language(options.language),
      isDeveloper(options.isDeveloper),
      folder(options.dataFolder),
      clockSource(clockSource),
      clock(clockSource, Store(options.saveFile)) {}

SaveStore& Platform::Store(std::string_view fileName) {
    const auto open = stores.find(fileName);
    if (open != stores.end()) return open->second;
    // Map nodes never move, so references handed out earlier stay valid as more saves are opened.
    return stores.try_emplace(std::string(fileName), folder.File(fileName)).first->second;
}

void Platform::Checkpoint() {
    for (auto& [name, store] : stores) store.Checkpoint();
}

void Platform::OnFrameBegin() {
    clockSource.FramePassed(Time::UnscaledDelta());
    http.Pump();
}

void Platform::OnPauseChanged() {
    if (App().IsInBackground()) Checkpoint();
}
