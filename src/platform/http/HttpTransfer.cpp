/*
 * Runs one GET request on a worker thread and leaves the outcome in a reply. The worker calls
 * Fetch, which configures a curl handle, drives it through Perform and turns the result into an
 * error text or a body. The owner polls IsFinished and takes the reply after that. A stop request
 * from the thread's destructor wakes the worker and ends the transfer early.
 */
#include "platform/http/HttpTransfer.h"

#include <curl/curl.h>

namespace {

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

constexpr int pollMilliseconds = 1000;

struct Body {
    std::size_t maxBytes;
    std::string text;
};

/// Counts what really arrives, since a server can lie about the length or name none.
std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* destination) {
    Body& body = *static_cast<Body*>(destination);
    // Returning fewer bytes than were given makes curl fail with CURLE_WRITE_ERROR, which ErrorOf
    // words as a reply that is too large. With a limit of 262144 and 262000 held, 144 more bytes
    // still fit and 145 do not.
    if (body.text.size() + count > body.maxBytes) return 0;
    body.text.append(bytes, count);
    return count;
}

void Configure(CURL* easy, const std::string& address, const HttpLimits& limits, Body& body) {
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutMilliseconds));
    // Without this, curl may use signals for timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name lookup when breaking off.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    // Curl keeps just the pointer, so the body must outlive the transfer; Fetch holds both.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
}

/// Like curl_easy_perform, but it returns as soon as a stop is requested.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    const Multi multi(curl_multi_init(), &curl_multi_cleanup);
    if (!multi) return CURLE_FAILED_INIT;
    // Declared after multi, so it is destroyed first and cannot wake a handle that has been
    // cleaned up. If the stop came earlier, it runs right here.
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy);
    int count = 0;
    // The count is of transfers still running, so it drops to 0 when this one ends, well or badly.
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
    // A transfer that was broken off has left no message, and counts as aborted.
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &count);
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    // The message does not survive the removal of the handle, so its result is copied before this.
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

std::string ErrorOf(CURL* easy, CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return "the reply is too large";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // Whole division keeps the first digit: 204 gives 2 and passes, while 302 gives 3 and fails,
    // since redirects are not followed.
    return status / 100 == 2 ? "" : "HTTP status " + std::to_string(status);
}

HttpReply Fetch(const std::string& address, const HttpLimits& limits, const std::stop_token& stop) {
    const Easy easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) return {.isDone = true, .error = curl_easy_strerror(CURLE_FAILED_INIT)};
    Body body{limits.maxReplyBytes};
    Configure(easy.get(), address, limits, body);
    HttpReply reply{.isDone = true, .error = ErrorOf(easy.get(), Perform(easy.get(), stop))};
    if (reply.error.empty()) reply.text = std::move(body.text);
    return reply;
}

}  // namespace

HttpTransfer::HttpTransfer(const std::string& address, HttpLimits limits)
    : worker([this, address, limits](const std::stop_token& stop) {
          // A static local is initialised once even when several workers get here together; the
          // others wait for it.
          [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
          reply = Fetch(address, limits, stop);
          // Set after the reply is complete: a thread that reads true here may then read the reply
          // without a lock.
          isFinished = true;
      }) {}
