/*
 * Moves saved values as text between the stores and the typed templates of the header, which do
 * the converting. Text access by tag goes through `entries`, where each Saved member has left
 * functions that know its type.
 */
#include "core/save/SaveData.h"

#include <algorithm>

#include "core/state/RuntimeData.h"
#include "engine/base/Log.h"
#include "platform/Platform.h"

namespace {

SaveStore& StoreOf(std::string_view pathname) {
    return Platform::Current().Store(pathname.empty() ? SaveData::path : pathname);
}

}  // namespace

// The Saved members add themselves to `entries` while they are constructed, so `entries` has to
// stay declared ahead of them.
SaveData::SaveData() = default;

void SaveData::DeleteFile() {
    StoreOf(path).DeleteAll();
}

std::optional<std::string> SaveData::GetText(std::string_view tag) {
    const auto entry = std::ranges::find(entries, tag, &Entry::tag);
    return entry == entries.end() ? std::nullopt : std::optional(entry->getText(tag));
}

bool SaveData::SetText(std::string_view tag, std::string_view text) {
    const auto entry = std::ranges::find(entries, tag, &Entry::tag);
    // Parsing the text first keeps out a malformed value, which the next Get would set aside and
    // replace by the default.
    if (entry == entries.end() || !entry->isValid(text)) return false;
    Store(std::string(text), tag, path);
    return true;
}

std::optional<std::string> SaveData::Load(std::string_view tag, std::string_view pathname) {
    return StoreOf(pathname).Load(tag);
}

void SaveData::Store(std::string text, std::string_view tag, std::string_view pathname) {
    StoreOf(pathname).Save(tag, std::move(text));
    // The stamp is itself stored under this tag; the test keeps that write from entering
    // CheckChangeTime again.
    if (tag != "changetime") RuntimeData::Instance().CheckChangeTime();
}

void SaveData::SetAside(std::string_view tag, std::string_view pathname, std::string_view text) {
    const std::string aside = StoreOf(pathname).SetAside(tag);
    Log::Warning("the saved value {} is damaged and starts afresh; it is kept as {}: {}", tag, aside, text);
}
