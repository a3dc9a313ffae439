/*
 * Turns an event and its loose arguments into a named analytics report with named parameters.
 * LogManager::Log looks the event up in the table of reports, and Send splits the arguments
 * between the name and the parameters. On the China build the channel hears of the event first,
 * whether or not the table lists it.
 */
#include "core/analytics/LogManager.h"

#include <algorithm>

#include "core/rules/Build.h"
#include "core/state/RuntimeData.h"
#include "engine/base/BuildInfo.h"
#include "engine/base/Log.h"
#include "engine/text/Format.h"
#include "platform/Platform.h"

namespace {

/// How an event is reported. A "{0}" in the name takes the first argument; the parameters take the others in order.
struct Report {
    LogEvent event;
    std::string_view name;
    std::vector<std::string> parameters;

    // Looks only at the end of the name, so a "{0}" elsewhere would not be counted as taking an
    // argument.
    std::size_t ArgumentsInName() const { return name.ends_with("{0}") ? 1 : 0; }
};

// Looked up by event, so the order of the rows is free. An event without a row sends nothing to
// analytics.
const Report reports[] = {
    {LogEvent::Revive, "Revive", {"level"}},
    {LogEvent::MissionComplete, "Mission{0}", {"run"}},
    {LogEvent::StagePlay, "StagePlay{0}", {"characterid"}},
    {LogEvent::StageClear, "StageClear{0}", {"characterid"}},
    {LogEvent::GetCostume, "GetCostume", {"costume", "count"}},
    {LogEvent::OpenChest, "OpenChest{0}"},
    {LogEvent::LevelUp, "LevelUp", {"level"}},
    {LogEvent::UpgradeAbility, "UpgradeAbility{0}"},
    {LogEvent::TutorialDone, "TutorialDone"},
    {LogEvent::UnlockHero, "UnlockHero{0}"},
    {LogEvent::AddStamina, "AddStamina", {"level"}},
    {LogEvent::Watch, "Watch{0}", {"level"}},
    {LogEvent::WatchSucc, "WatchSucc{0}", {"level", "msg"}},
    {LogEvent::WatchFail, "WatchFail{0}", {"level", "msg"}},
    {LogEvent::WatchFinish, "WatchFinish{0}", {"level", "msg"}},
    {LogEvent::WatchReward, "WatchReward{0}", {"level", "msg"}},
    {LogEvent::WatchRewardFail, "WatchRewardFail{0}", {"level", "msg"}},
    {LogEvent::GetGift, "GetGift", {"level", "count"}},
    {LogEvent::WatchBak, "WatchBak", {"level"}},
    {LogEvent::Rate, "Rate{0}", {"level"}},
};

// StageClear with the arguments 5 and 2 becomes the event "StageClear5" with characterid 2 and the
// version. Arguments beyond those that the row names are ignored.
void Send(const Report& report, const std::vector<AnalyticsValue>& args) {
    std::size_t next = report.ArgumentsInName();
    // This test also protects the reads of args.front() and args[next++] below.
    if (args.size() < next + report.parameters.size())
        return Log::Error("too few arguments for the event {}", report.name);

    const auto fill = [&](const auto& first) { return Format(report.name, first); };
    // The argument may be an int or a string, and the visit formats whichever it holds.
    const std::string name = next > 0 ? std::visit(fill, args.front()) : std::string(report.name);
    AnalyticsParameters parameters;
    for (const std::string& parameter : report.parameters) parameters.emplace_back(parameter, args[next++]);
    parameters.emplace_back("version", BuildInfo::Version());
    Platform::Current().analytics.Event(name, parameters);
}

void TellChannel(LogEvent logEvent) {
    // The callback is empty until the application fills it in, and calling an empty std::function
    // would throw.
    if (const std::function<void(LogEvent)>& tell = App().Use<ChannelEvents>().tell) tell(logEvent);
}

}  // namespace

void LogManager::Log(LogEvent logEvent, const std::vector<AnalyticsValue>& args) {
    if (MyDebug::IsAndroidChina()) TellChannel(logEvent);
    const Report* report = std::ranges::find(reports, logEvent, &Report::event);
    if (report != std::end(reports)) Send(*report, args);
    // A new level also updates the account level, even if the report was not sent for want of
    // arguments.
    if (logEvent == LogEvent::LevelUp) RuntimeData::Instance().SetAccountLevel();
}
