// The world outside the device: servers, advertisements and the desktop.

#include <mutex>

#include <fmt/format.h>

#include "platform/Platform.h"
#include "platform/outside/AdService.h"
#include "playtest/script/Vocabulary.h"
#include "support/LoopbackServer.h"

/// A loopback server whose one reply can be changed.
struct Server {
    // Held both while the handler copies the reply and while Serve replaces it, so no request gets
    // half of each.
    std::mutex mutex;
    LoopbackServer::Reply reply;
    // Declared last and so destroyed first: the handler uses the mutex and the reply through
    // `this`, and both must outlive it.
    LoopbackServer loopback{[this](const std::string&) {
        const std::scoped_lock lock(mutex);
        return reply;
    }};
};

namespace {

using Detail = std::string_view;

// The first call for a name starts a server and points the device setting of that name at it.
// Later calls change only the reply, so the address stays the same.
void Serve(Script& script, Words arguments) {
    std::shared_ptr<Server>& server = script.servers[arguments[0]];
    if (!server) {
        server = std::make_shared<Server>();
        script.RunCommand(std::vector<std::string>{"device", arguments[0] + "=" + server->loopback.Host()});
    }
    const std::scoped_lock lock(server->mutex);
    // `serve NAME status 503` answers with code 503; any other words are a body sent with 200. The
    // word status itself stays in the body.
    const bool isStatus = arguments[1] == "status";
    server->reply = {Joined(arguments.subspan(1)), isStatus ? RoundToInt(ToNumber(arguments.back())) : 200};
}

std::string Requests(Script& script, Detail setting) {
    // Looked up with find, since [] would add an empty entry for a name that was never served.
    const auto server = script.servers.find(setting);
    if (server == script.servers.end()) throw std::runtime_error("no such server");
    return Joined(server->second->loopback.Requests());
}

struct FailingAds final : AdService {
    void Initialise(const std::string&) override {}
    void Preload() override {}
    // Offers an advertisement for every named placement, so that the game gets as far as Show,
    // where the failure is reported.
    bool CanShow(const std::string& placement) const override { return !placement.empty(); }
    void Show(const std::string&) override { Report(AdReport::ShowFailed, "no fill"); }
};

void FailAds(Script& script, Words) {
    script.session.Opened();
    // Taken before Provide puts the new service in place, and handed on to it; otherwise the
    // failure would be reported to nobody.
    const auto listener = App().Use<AdService>().onReport;
    App().Provide<AdService>(std::make_unique<FailingAds>()).onReport = listener;
}

std::string FileSize(Script&, Detail name) {
    std::error_code error;
    const auto size = std::filesystem::file_size(Platform::Current().folder.File(name), error);
    // A file that is missing, or cannot be measured, reads as 0, so a script can wait for it to
    // appear.
    return fmt::to_string(error ? 0 : size);
}

const bool addedCommands = AddCommands({{"serve", 2, Serve}, {"ads-fail", 0, FailAds}});

const bool addedReadings = AddReadings({
    {"requests", Requests},
    {"file", FileSize},
    {"opened", [](Script& script, Detail) { return script.session.opened; }},
});

}  // namespace
