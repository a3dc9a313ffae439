/*
 * Starts the save over by walking the registered caches, with the step chosen by each one's reset
 * kind.
 */
#include "core/state/RuntimeData.h"

void RuntimeData::ResetData() {
    const SaveTransaction transaction;
    const auto forEach = [this](OnReset kind, void (Cache::*step)()) {
        for (Cache* cache : caches) {
            if (cache->onReset == kind) (cache->*step)();
        }
    };
    // These values must be loaded before the file goes, since they are written back afterwards.
    forEach(OnReset::Keep, &Cache::Load);
    SaveData::DeleteFile();
    forEach(OnReset::Clear, &Cache::Forget);
    forEach(OnReset::Keep, &Cache::Save);
}
