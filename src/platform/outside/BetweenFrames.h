#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/app/Application.h"

/// Holds an outside service's answers until the next frame begins, so that none arrives inside the call that asked.
class BetweenFrames : public Service {
public:
    static void Post(std::function<void()> answer) { App().Use<BetweenFrames>().answers.push_back(std::move(answer)); }

private:
    void OnFrameBegin() override {
        for (const auto& answer : std::exchange(answers, {})) answer();
    }

    std::vector<std::function<void()>> answers;
};
