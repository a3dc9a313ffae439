#include "core/save/SaveTransaction.h"

#include "core/state/RuntimeData.h"
#include "platform/Platform.h"

SaveTransaction::SaveTransaction() : transaction(Platform::Current().Store(SaveData::path)) {}

SaveTransaction::~SaveTransaction() {
    if (transaction.IsFailing()) RuntimeData::Instance().Reload();
}
