#pragma once

#include "core/base/Singleton.h"

/// The China build's login and payments.
class AndroidSdkManager : public PersistentSingleton<AndroidSdkManager> {
public:
    /// Asks the order service about an order that is still to be verified.
    Routine StartQuery(std::string order);
};
