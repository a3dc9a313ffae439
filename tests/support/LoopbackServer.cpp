/*
 * Answers GET requests on a loopback port with what the test's handler returns, over HTTP or over
 * HTTPS with a certificate made on the spot. The constructor binds the port, starts the listening
 * thread and returns once the server runs. Handlers run on the server's threads while the test
 * asks from its own, so both share the request list and the release flag under one mutex.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <thread>

#include <httplib.h>

namespace {

/// Its certificate is in date and names this machine, but nobody vouches for it.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    const unsigned char host[] = "127.0.0.1";
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
    // The issuer is the subject itself, which makes the certificate self-signed. Signing comes
    // last because the signature covers all the fields set before it.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    // It wakes both kinds of waiters, tests that wait for requests and handlers that hold a reply,
    // hence notify_all everywhere.
    std::condition_variable changed;
    std::vector<std::string> requests;
    bool isReleased = false;
};

LoopbackServer::LoopbackServer(Handler handler, Security security) : state(std::make_unique<State>()) {
    state->server = security == Security::None ? std::make_unique<httplib::Server>() : SelfSignedServer();
    state->scheme = security == Security::None ? "http" : "https";
    state->server->Get(
        ".*", [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            const Reply reply = handler(request.target);
            response.status = reply.status;
            response.set_content(reply.text, "application/json");

            std::unique_lock lock(state->mutex);
            // The request is recorded before its reply is held, so WaitForRequests can see a
            // request that is still unanswered.
            state->requests.push_back(request.target);
            state->changed.notify_all();
            state->changed.wait(lock, [&] { return !reply.isHeld || state->isReleased; });
        });
    // Binding before the thread starts makes the port known to Host, and lets a failure throw
    // while there is no thread to join.
    state->port = state->server->bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("no loopback port is free");
    state->listener = std::thread([this] { state->server->listen_after_bind(); });
    while (!state->server->is_running()) std::this_thread::yield();  // A stop before this would be missed.
}

LoopbackServer::~LoopbackServer() {
    // A handler that still holds its reply would keep the server from finishing, and the join
    // below would never return.
    Release();
    state->server->stop();
    state->listener.join();
}

std::string LoopbackServer::Host() const {
    return state->scheme + "://127.0.0.1:" + std::to_string(state->port);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

bool LoopbackServer::WaitForRequests(std::size_t count) const {
    std::unique_lock lock(state->mutex);
    return state->changed.wait_for(lock, std::chrono::seconds(10), [&] { return state->requests.size() >= count; });
}

void LoopbackServer::Release() {
    const std::lock_guard lock(state->mutex);
    state->isReleased = true;
    state->changed.notify_all();
}
