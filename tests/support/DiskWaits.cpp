#include "support/DiskWaits.h"

#include <dlfcn.h>

namespace {

thread_local bool isCounting = false;
thread_local int waits = 0;

using Sync = int (*)(int);

int Wait(const char* name, int file) {
    static const Sync fsyncs = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    static const Sync fdatasyncs = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
    if (isCounting) ++waits;
    return (name[1] == 's' ? fsyncs : fdatasyncs)(file);
}

}  // namespace

// These stand in for the C library's own, for every caller in the program.
extern "C" int fsync(int file) {
    return Wait("fsync", file);
}

extern "C" int fdatasync(int file) {
    return Wait("fdatasync", file);
}

DiskWaits::DiskWaits() {
    isCounting = true;
    waits = 0;
}

DiskWaits::~DiskWaits() {
    isCounting = false;
}

int DiskWaits::Count() const {
    return waits;
}
