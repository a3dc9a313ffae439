#include "support/DiskWaits.h"

#include <atomic>
#include <thread>

#include <dlfcn.h>

namespace {

// The thread that counts, by its id rather than by thread-local state, which the linker lays out badly for some sizes
// of the program.
std::atomic<std::thread::id> counting;
std::atomic<int> waits = 0;

using Sync = int (*)(int);

int Wait(const char* name, int file) {
    static const Sync fsyncs = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    static const Sync fdatasyncs = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
    if (counting.load() == std::this_thread::get_id()) ++waits;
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
    waits = 0;
    counting = std::this_thread::get_id();
}

DiskWaits::~DiskWaits() {
    counting = std::thread::id();
}

int DiskWaits::Count() const {
    return waits;
}
