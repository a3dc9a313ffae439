#pragma once

/// Counts the waits for the disk that the thread which made it makes while it lives: each fsync and fdatasync,
/// whoever calls them, the save's library included.
class DiskWaits {
public:
    DiskWaits();
    DiskWaits(const DiskWaits&) = delete;
    ~DiskWaits();

    int Count() const;
};
