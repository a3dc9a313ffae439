#pragma once

#include <atomic>
#include <thread>

#include "platform/http/HttpClient.h"

/// One request, run by libcurl on a thread of its own. Destroying it breaks the request off at once.
class HttpTransfer {
public:
    HttpTransfer(const std::string& address, HttpLimits limits);

    bool IsFinished() const { return isFinished; }
    /// Call it once, after the transfer has finished.
    HttpReply TakeReply() { return std::move(reply); }

private:
    HttpReply reply;
    std::atomic<bool> isFinished = false;
    std::jthread worker;  ///< Last, so that it stops before what it writes to is gone.
};
