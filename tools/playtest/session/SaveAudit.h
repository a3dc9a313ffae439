#pragma once

#include <set>

#include "playtest/session/Session.h"

class SaveStore;

/// Follows every write that reaches the save file. A kill leaves the file as it was after one of them, so what holds
/// for each holds after any kill.
class SaveAudit {
public:
    explicit SaveAudit(Session& session) : session(session) { Watch(); }
    ~SaveAudit();

    /// Again after each launch.
    void Watch();
    /// Throws when a balance is negative, or a price has been written without what it bought.
    void Check() const;
    /// Kills the program, and throws unless all that was written is still there.
    void Kill();

private:
    void OnWritten(const std::set<std::string>& tags);

    Session& session;
    SaveStore* save = nullptr;
    std::map<std::string, std::string> written;
    int coins = 0;
    std::string fault;
};
