/*
 * Checks that coins are not spent for nothing and that a kill loses nothing written. Watch hooks
 * into the save, OnWritten records each write, and Check throws what was found. Watch has to run
 * again after Kill, which lets go of the save.
 */
#include "playtest/session/SaveAudit.h"

#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "platform/Platform.h"
#include "run/flow/GameManager.h"

namespace {

int CoinsIn(const SaveStore& save) {
    return ParseNumber<int>(save.Load("coin").value_or("")).value_or(0);
}

/// A continue buys the rest of a run, which is never saved.
bool IsInRun() {
    return GameManager::Existing() && GameManager::Instance().IsGameStarted();
}

/// Heroes and their upgrades, costumes, and stamina.
bool IsGoods(const std::string& tag) {
    return tag == "characterDict" || tag == "costumeDict" || tag == "staminaused";
}

}  // namespace

SaveAudit::~SaveAudit() {
    if (save) save->observer = nullptr;
}

void SaveAudit::Watch() {
    session.Opened();
    save = &Platform::Current().Store(SaveData::path);
    coins = CoinsIn(*save);
    written.clear();
    save->observer = [this](const std::set<std::string>& tags) { OnWritten(tags); };
}

void SaveAudit::OnWritten(const std::set<std::string>& tags) {
    // Without this, the tags from before the reset would count as lost at the next kill.
    if (!save->Load("coin") && std::exchange(coins, 0) > 0) written.clear();  // A developer has reset the save.
    for (const std::string& tag : tags) written[tag] = *save->Load(tag);
    // From 500 to 300 coins the price is 200, and the same write must hold some goods. The fault
    // is kept for Check instead of being thrown into the game's own saving.
    const int price = std::exchange(coins, CoinsIn(*save)) - CoinsIn(*save);
    if (price > 0 && !IsInRun() && std::ranges::none_of(tags, IsGoods))
        fault = fmt::format("{} coins bought nothing", price);
}

void SaveAudit::Check() const {
    if (!fault.empty()) throw std::runtime_error(fault);
    RuntimeData& data = RuntimeData::Instance();
    // Stamina is stored as what is used, so more than the total means a negative rest.
    if (data.coin < 0 || data.xp < 0 || data.staminaused > MyDebug::Hardcode("staminatotal"))
        throw std::runtime_error("a balance is negative");
}

void SaveAudit::Kill() {
    // Let go first, so that nothing written while the game closes counts as saved before the kill.
    std::exchange(save, nullptr)->observer = nullptr;
    session.Kill();
    const SaveStore remains(fmt::format("{}/{}", session.options.dataFolder, SaveData::path));
    for (const auto& [tag, text] : written)
        if (remains.Load(tag) != text) fault = fmt::format("a kill lost {}", tag);
}
