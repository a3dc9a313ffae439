/*
 * Starts each request on its own transfer and, in Pump, moves finished replies to the callers that
 * still hold them. Requests are then forgotten once answered or dropped.
 */
#include "platform/http/HttpClient.h"

#include "platform/http/HttpTransfer.h"

HttpClient::HttpClient(HttpLimits limits) : limits(limits) {}

HttpClient::~HttpClient() = default;

std::shared_ptr<const HttpReply> HttpClient::Get(const Url& url) {
    auto reply = std::make_shared<HttpReply>();
    // The list holds the reply weakly, so the caller's pointer alone keeps the request alive.
    requests.push_back({reply, url.host.empty() ? nullptr : std::make_unique<HttpTransfer>(url.Text(), limits)});
    return reply;
}

void HttpClient::Pump() {
    for (const Request& request : requests) {
        const std::shared_ptr<HttpReply> reply = request.reply.lock();
        if (!reply) continue;
        if (!request.transfer) {
            *reply = {.isDone = true, .error = "no host is set"};
        } else if (request.transfer->IsFinished()) {
            *reply = request.transfer->TakeReply();
        }
    }
    // Erasing a request destroys its transfer, which breaks off an abandoned one. It also ensures
    // that TakeReply is not called twice.
    std::erase_if(requests, [](const Request& request) {
        const std::shared_ptr<HttpReply> reply = request.reply.lock();
        return !reply || reply->isDone;
    });
}
