#pragma once

#include "platform/save/SaveStore.h"

/// Makes the writes of its scope reach the file together or not at all. Hold one wherever the game pays or grants:
///
///     const SaveTransaction transaction;
///     if (MyDebug::ChangeCoin(-price, true)) MyDebug::UnlockCharacter(id);
///
/// Transactions nest. One that an exception leaves takes its writes back, in RuntimeData too. Never hold one across a
/// `co_await`: nothing else would be saved meanwhile.
class SaveTransaction {
public:
    SaveTransaction();
    ~SaveTransaction();

private:
    SaveStore::Transaction transaction;
};
