#include "support/LoopbackServer.h"

#include <condition_variable>
#include <thread>

#include <httplib.h>

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> requests;
    bool isReleased = false;
};

LoopbackServer::LoopbackServer(Handler handler) : state(std::make_unique<State>()) {
    state->server.Get(
        ".*", [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            const Reply reply = handler(request.target);
            response.status = reply.status;
            response.set_content(reply.text, "application/json");

            std::unique_lock lock(state->mutex);
            state->requests.push_back(request.target);
            state->changed.notify_all();
            state->changed.wait(lock, [&] { return !reply.isHeld || state->isReleased; });
        });
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("no loopback port is free");
    state->listener = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();  // A stop before this would be missed.
}

LoopbackServer::~LoopbackServer() {
    Release();
    state->server.stop();
    state->listener.join();
}

std::string LoopbackServer::Host() const {
    return "http://127.0.0.1:" + std::to_string(state->port);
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
