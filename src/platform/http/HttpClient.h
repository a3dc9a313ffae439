#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/http/Url.h"

class HttpTransfer;

/// The answer to a request. It changes only between frames.
struct HttpReply {
    bool isDone = false;
    /// Why the request failed; empty when it succeeded. Any status but 2xx is a failure.
    std::string error;
    std::string text;
};

/// How much patience a request gets.
struct HttpLimits {
    int timeoutMilliseconds = 15'000;
    std::size_t maxReplyBytes = std::size_t{256} * 1024;
};

/// Makes GET requests off the frame. Certificates are verified. A routine waits for its reply like this:
///
///     const auto reply = http.Get(url);
///     while (!reply->isDone) co_await Wait::NextFrame();
class HttpClient {
public:
    explicit HttpClient(HttpLimits limits = {});
    /// Abandons the requests under way without waiting for their servers.
    ~HttpClient();

    /// Starts a request; dropping the reply abandons it. With an empty host nothing is sent, and the reply fails.
    std::shared_ptr<const HttpReply> Get(const Url& url);
    /// Fills in the replies that have arrived. Call it between frames; it never waits.
    void Pump();
    /// Whether some reply is still to be filled in.
    bool IsBusy() const { return !requests.empty(); }

private:
    struct Request {
        std::weak_ptr<HttpReply> reply;
        std::unique_ptr<HttpTransfer> transfer;  ///< None when there is no host.
    };

    HttpLimits limits;
    std::vector<Request> requests;
};
