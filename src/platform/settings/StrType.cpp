/*
 * Looks an id up by name in the current platform's settings.
 */
#include "platform/settings/StrType.h"

#include "platform/Platform.h"

std::string AccountId::Value() const {
    const auto& ids = Platform::Current().settings.ids;
    const auto found = ids.find(name);
    return found == ids.end() ? "" : found->second;
}
