/*
 * Wraps a transaction on the main save file and makes RuntimeData read again when writes are taken
 * back.
 */
#include "core/save/SaveTransaction.h"

#include "core/state/RuntimeData.h"
#include "platform/Platform.h"

SaveTransaction::SaveTransaction(Durability durability)
    : transaction(Platform::Current().Store(SaveData::path), durability == durable) {}

SaveTransaction::~SaveTransaction() {
    // Reload only marks the caches. After a failed Commit that has been done already.
    if (transaction.IsFailing() && !isTakenBack) RuntimeData::Instance().Reload();
}

bool SaveTransaction::Commit() {
    if (transaction.Commit()) return true;
    isTakenBack = true;
    RuntimeData::Instance().Reload();
    return false;
}

bool SaveTransaction::CanWrite() {
    return Platform::Current().Store(SaveData::path).IsWriting();
}
