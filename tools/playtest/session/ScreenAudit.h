#pragma once

#include "playtest/session/Session.h"

/// Watches for screens that are wrong although nothing was logged. Each check throws what it finds.
class ScreenAudit {
public:
    explicit ScreenAudit(Session& session) : session(session) {}

    /// What holds at any moment: one main page at a time, and no game that stands still without a reason on screen.
    void Check();
    /// On the home screen: lets all that flies land, and compares the player bar with the save.
    void CheckAtRest();

private:
    Session& session;
    float gameTime = 0;
    double lastMoving = session.Elapsed();
};
