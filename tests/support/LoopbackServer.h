#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A real web server on a free port of this machine, for as long as it lives.
class LoopbackServer {
public:
    struct Reply {
        std::string text;
        int status = 200;
        bool isHeld = false;  ///< It is not sent until `Release`, or the server's end.
    };
    /// Is given the path and query as they were sent. It runs on a thread of the server.
    using Handler = std::function<Reply(const std::string& target)>;

    enum class Security { None, SelfSigned };

    explicit LoopbackServer(Handler handler, Security security = Security::None);
    /// Gives the same reply to every request.
    explicit LoopbackServer(const Reply& reply) : LoopbackServer([reply](const std::string&) { return reply; }) {}
    ~LoopbackServer();

    /// The value for a host setting: "http://127.0.0.1:PORT", or the same with "https".
    std::string Host() const;
    /// The paths and queries asked for so far.
    std::vector<std::string> Requests() const;
    /// Waits, for some seconds at most, until so many requests have come in.
    bool WaitForRequests(std::size_t count) const;
    /// Sends the held replies, and holds no more.
    void Release();

private:
    struct State;
    std::unique_ptr<State> state;
};
