/*
 * Reads the rating state for the end screen and opens the store link of the platform's settings. A
 * link that fails to open is logged; a missing one just gives false.
 */
#include "services/store/StorePage.h"

#include "core/state/RuntimeData.h"
#include "engine/base/Log.h"
#include "platform/Platform.h"
#include "platform/outside/Opener.h"

void MyDebug::Rate() {
    // The read stores the default of a new save.
    static_cast<void>(RuntimeData::Instance().rated.Get());
}

bool MyDebug::GoToAppStore() {
    const std::string& link = Platform::Current().settings.storePage;
    if (link.empty()) return false;
    if (App().Use<Opener>().OpenLink(link)) return true;
    Log::Warning("the store page cannot be opened: {}", link);
    return false;
}
