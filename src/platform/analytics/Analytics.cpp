/*
 * Turns what happens in the game into lines of JSON and appends them to a file in the data folder.
 * The reporting methods, and an account's SetLevel, go through Report, which adds the clock's time
 * and builds the line. Append then writes it, moving a full file aside first. The device id is
 * kept apart from the reports, in a file of its own.
 */
#include "platform/analytics/Analytics.h"

#include <filesystem>
#include <fstream>
#include <random>

#include <fmt/format.h>

#include "platform/device/DataFolder.h"
#include "platform/text/Json.h"
#include "platform/time/Clock.h"

namespace {

std::string ToJson(const AnalyticsValue& value) {
    // The variant holds an int or a string, so a null pointer here means that the string can be
    // taken without a throw.
    const int* number = std::get_if<int>(&value);
    return number ? std::to_string(*number) : Json::Quoted(std::get<std::string>(value));
}

std::string ToJson(const AnalyticsParameters& parameters) {
    std::vector<std::string> members;
    for (const auto& [name, value] : parameters) members.push_back(Json::Quoted(name) + ':' + ToJson(value));
    // A doubled brace is a literal one to fmt, so an empty list gives {} and two members give
    // {"a":1,"b":2}.
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

/// Not from the game's random numbers: those repeat with their seed.
std::string NewDeviceId() {
    std::random_device random;
    // Padding each of the four draws to eight hex digits keeps the id at 32 characters, even when
    // a draw is small.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace

void AnalyticsAccount::SetLevel(int level) const {
    analytics->Report("accountLevel", id, {{"level", level}});
}

Analytics::Analytics(const DataFolder& folder, const Clock& clock) : folder(folder), clock(clock) {}

void Analytics::Start(std::string_view /*appKey*/, const std::string& channel) {
    Report("start", channel);
}

const std::string& Analytics::DeviceId() {
    const std::string path = folder.File("device-id");
    // The id in memory comes first, then the one on disk. A missing or empty file leaves it empty,
    // and a new id is then made and written for later launches.
    if (deviceId.empty()) std::ifstream(path) >> deviceId;
    if (deviceId.empty()) {
        deviceId = NewDeviceId();
        std::ofstream(path) << deviceId << '\n';
    }
    return deviceId;
}

AnalyticsAccount Analytics::SetAccount(const std::string& id) {
    Report("account", id);
    // The account keeps a pointer to this object, so it must not report after this object is gone.
    return {*this, id};
}

void Analytics::Event(const std::string& name, const AnalyticsParameters& parameters) {
    Report("event", name, parameters);
}

void Analytics::MissionBegin(const std::string& name) {
    Report("missionBegin", name);
}

void Analytics::MissionCompleted(const std::string& name) {
    Report("missionCompleted", name);
}

void Analytics::MissionFailed(const std::string& name, const std::string& cause) {
    Report("missionFailed", name, {{"cause", cause}});
}

void Analytics::Reward(int amount, const std::string& reason) {
    Report("reward", reason, {{"amount", amount}});
}

void Analytics::ItemPurchase(const std::string& item, int number, int price) {
    Report("itemPurchase", item, {{"number", number}, {"price", price}});
}

void Analytics::ChargeRequest(const Charge& charge) {
    Report("chargeRequest", charge.orderId,
           {{"item", charge.item},
            {"currencyAmount", charge.currencyAmount},
            {"currency", charge.currency},
            {"virtualCurrencyAmount", charge.virtualCurrencyAmount},
            {"paymentType", charge.paymentType}});
}

void Analytics::ChargeSuccess(const std::string& orderId) {
    Report("chargeSuccess", orderId);
}

void Analytics::Report(std::string_view kind, const std::string& name, const AnalyticsParameters& parameters) {
    // The kind goes between its quotes as it is, without Json::Quoted, so it must be a plain word
    // that needs no escaping.
    Append(fmt::format(R"({{"time":{},"kind":"{}","name":{},"parameters":{}}})"
                       "\n",
                       clock.UnixSeconds(), kind, Json::Quoted(name), ToJson(parameters)));
}

// A report that cannot be written is dropped: the game does not depend on any.
void Analytics::Append(const std::string& line) {
    const std::string path = folder.File("analytics.jsonl");
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A missing file sets the error and needs no move. The limit is 524288 bytes: with 524200 in
    // the file, a line of 100 would make 524300, so the file is moved first.
    if (!error && size + line.size() > maxFileBytes) {
        std::filesystem::rename(path, folder.File("analytics.old.jsonl"), error);
        // Appending to a file that could not be moved would take it past the limit, so this line
        // is dropped.
        if (error) return;
    }
    std::ofstream(path, std::ios::app) << line;
}
