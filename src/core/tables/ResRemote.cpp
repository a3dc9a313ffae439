/*
 * Fetches a JSON object of settings over HTTPS and keeps the integers and texts whose keys it
 * knows. OnFirstCreate starts a routine that waits frame by frame for the reply and hands its text
 * to Processjson, which checks it against the tables below and fills the two dictionaries. The
 * getters read only those dictionaries, so until a reply has been processed they answer with what
 * is there already, or with 0 and an empty string.
 */
#include <limits>

#include "core/base/Lookup.h"
#include "core/rules/Build.h"
#include "core/tables/Res.h"
#include "engine/time/Routine.h"
#include "platform/Platform.h"
#include "platform/text/Json.h"

namespace {

constexpr std::string_view remoteFolder = "/brightkilnworks/rollbumpkins/master/";

constexpr int maxInt = std::numeric_limits<int>::max();
constexpr int month = 30 * 24 * 3600;
constexpr int points = 9'999;
constexpr int coins = 999'999;
constexpr int times = 1'000;

// The game would take anything at its word: a negative price would pay the player, a negative capacity would show
// stamina below nothing.
constexpr Res::RemoteInteger integerKeys[] = {
    {"vidtimeaccu", 1, month},
    {"vidtimesincestart", 1, month},
    {"vidmasktime", 1, month},
    {"staminatotal", 1, points},
    {"staminacd", 1, month},
    {"staminaadd", 1, points},
    {"staminacost", 0, coins},
    {"doublecountthreshold", 0, times},
    {"showdoublecountthreshold", 0, times},
    {"switchcn", 0, 1},
    {"switchad", 0, 1},
    {"switchad2", 0, 1},
    {"endlessstamina", 0, points},
    {"endlessstarreward", 0, coins},
    {"endlesshurtinc", 0, times},  // In tenths of the usual hit.
    {"endlesshurtphase", 1, times},
    {"endlesshurtmax", 10, times},
    {"needupdate", 0, 1},
    {"announcelevel", 0, maxInt},
};
constexpr const char* textKeys[] = {"version", "updatedesc_cn", "updatedesc_en", "updatedesc_tw"};

std::optional<int> ParseInteger(std::string_view text) {
    text = Trim(text);
    // The sign stays on "+-5", since taking it off would leave "-5", a valid number.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseNumber<int>(text);
}

}  // namespace

void Res::OnFirstCreate() {
    const std::string& host = Platform::Current().settings.configHost;
    // An empty host turns the fetch off.
    if (host.empty()) return;
    const std::string path = std::string(remoteFolder) + (MyDebug::IsAndroidChina() ? "conf3.json" : "conf.json");
    StartRoutine(FetchRemoteConfiguration({.scheme = "https", .host = host, .path = path}));
}

Routine Res::FetchRemoteConfiguration(Url url) {
    const std::shared_ptr<const HttpReply> reply = Platform::Current().http.Get(url);
    while (!reply->isDone) co_await Wait::NextFrame();
    if (reply->error.empty()) {
        Processjson(reply->text);
    } else {
        Log::Info("ERROR: {}", reply->error);
    }
}

void Res::Processjson(std::string_view jsonString) {
    const auto members = Json::ReadObject(jsonString);
    if (!members) return Log::Error("the remote configuration is not a JSON object");
    // Looks for the quoted key in the raw text, so that a key left out can be skipped, while one
    // that is there but did not come out as a member is an error.
    const auto isMentioned = [jsonString](const char* key) { return Contains(jsonString, Json::Quoted(key)); };

    for (const auto [key, least, most] : integerKeys) {
        if (!isMentioned(key)) continue;
        const std::string* text = Lookup(*members, key);
        const std::optional<int> value = text ? ParseInteger(*text) : std::nullopt;
        if (!value) return Log::Error("the remote configuration has no whole number under {}", key);
        // Both ends are allowed: "staminatotal" may be 1 or 9,999, but 0 or 10,000 ends the
        // reading here, with the keys before it already stored.
        if (*value < least || *value > most)
            return Log::Error("the remote configuration has {} under {}, outside {} to {}", *value, key, least, most);
        // A value already under the key stays as it is, since emplace does not overwrite.
        intValueDict.emplace(key, *value);
    }
    for (const char* key : textKeys) {
        if (!isMentioned(key)) continue;
        const std::string* text = Lookup(*members, key);
        if (!text) return Log::Error("the remote configuration has no text under {}", key);
        strValueDict.emplace(key, *text);
    }
    Log::Info("done");
}

std::span<const Res::RemoteInteger> Res::RemoteIntegers() {
    return integerKeys;
}

// A missing key gives 0, which a caller cannot tell from a stored 0.
int Res::GetIntValue(std::string_view keyName) const {
    const int* value = Lookup(intValueDict, keyName);
    return value ? *value : 0;
}

std::string Res::GetStringValue(std::string_view keyName) const {
    const std::string* value = Lookup(strValueDict, keyName);
    return value ? *value : "";
}
