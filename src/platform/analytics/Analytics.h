#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class Analytics;
class Clock;
class DataFolder;

/// The value of an event's parameter.
using AnalyticsValue = std::variant<int, std::string>;
/// An event's parameters, in the order in which they are reported.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// A player as the analytics service knows them.
class AnalyticsAccount {
public:
    AnalyticsAccount(Analytics& analytics, std::string id) : analytics(&analytics), id(std::move(id)) {}

    const std::string& Id() const { return id; }
    void SetLevel(int level) const;

private:
    Analytics* analytics;
    std::string id;
};

/// The analytics service in its desktop form: every report is one JSON line of analytics.jsonl in the data folder,
/// and goes nowhere else. A full file replaces analytics.old.jsonl, so the two never outgrow twice the limit.
class Analytics {
public:
    static constexpr std::size_t maxFileBytes = std::size_t{512} * 1024;

    Analytics(const DataFolder& folder, const Clock& clock);

    /// Reports a launch. The key is the account's secret and is not written down.
    void Start(std::string_view appKey, const std::string& channel);
    /// A random id that stays the same for this data folder.
    const std::string& DeviceId();
    /// Registers the player.
    AnalyticsAccount SetAccount(const std::string& id);

    /// A custom event. The game sends these through LogManager.
    void Event(const std::string& name, const AnalyticsParameters& parameters);

    void MissionBegin(const std::string& name);
    void MissionCompleted(const std::string& name);
    void MissionFailed(const std::string& name, const std::string& cause);

    /// The player was given virtual currency.
    void Reward(int amount, const std::string& reason);
    /// The player bought items with virtual currency.
    void ItemPurchase(const std::string& item, int number, int price);

    /// The player set out to pay real money.
    struct Charge {
        std::string orderId;
        std::string item;
        int currencyAmount = 0;
        std::string currency;
        int virtualCurrencyAmount = 0;
        std::string paymentType;
    };
    void ChargeRequest(const Charge& charge);
    void ChargeSuccess(const std::string& orderId);

private:
    friend AnalyticsAccount;

    void Report(std::string_view kind, const std::string& name, const AnalyticsParameters& parameters = {});
    void Append(const std::string& line);

    const DataFolder& folder;
    const Clock& clock;
    std::string deviceId;
};
