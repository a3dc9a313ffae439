/*
 * Resolves a tuning value by name; a remote entry wins whatever its number, since only its
 * presence is tested.
 */
#include "core/rules/Tuning.h"

#include "core/tables/Res.h"

int MyDebug::Hardcode(std::string_view id) {
    Res& res = Res::Instance();
    if (const auto remote = res.intValueDict.find(id); remote != res.intValueDict.end()) return remote->second;
    const ResHardcode* row = res.resHardcodeData->Get(id);
    return row ? row->value : -1;
}
