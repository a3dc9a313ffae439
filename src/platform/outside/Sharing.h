/*
 * Defines how the game offers a picture for sharing and hears the outcome. An implementation shows
 * the menu and later calls Answer, which posts the result for the next frame, where onResult
 * receives it.
 */
#pragma once

#include <map>
#include <string>

#include "engine/base/Math.h"
#include "platform/outside/BetweenFrames.h"

enum class SharePlatform {
    None = 0,
    SinaWeibo = 1,
    QZone = 6,
    Twitter = 11,
    WeChat = 22,
    WeChatMoments = 23,
    QQ = 24,
    WeChatFavorites = 37,
};

/// Offers a picture to the player's social platforms.
class Sharing : public Service {
public:
    enum class ContentType { Image = 2 };
    struct Content {
        std::string imagePath;
        ContentType type = ContentType::Image;
        std::vector<SharePlatform> hidden;  ///< Android shows every platform that is not listed here.
    };

    enum class State { Begin, Success, Fail, Cancel, UploadBegun };
    using Result = std::map<std::string, std::string>;

    virtual void ShowPlatformMenu(const std::vector<SharePlatform>& platforms, const Content& content, Vec2 at) = 0;

    std::function<void(int request, State, SharePlatform, const Result&)> onResult;

protected:
    void Answer(int request, State state, SharePlatform platform, Result result = {}) {
        // The result map is copied into the posted answer, so the caller's own may go at once. The
        // handler is checked on delivery, and without one the answer is dropped.
        BetweenFrames::Post([=, this] {
            if (onResult) onResult(request, state, platform, result);
        });
    }
};
