#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/app/Service.h"

/// Leaderboards and achievements.
class Leaderboards : public Service {
public:
    /// Answers between frames, with whether it worked.
    virtual void SignIn(std::function<void(bool)> answer) = 0;
    virtual bool IsSignedIn() const = 0;

    virtual void ReportScore(std::int64_t score, const std::string& board) = 0;
    virtual void ReportProgress(double percent, const std::string& achievement) = 0;
    virtual void ShowScreen() = 0;
};
