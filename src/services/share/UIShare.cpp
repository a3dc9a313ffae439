/*
 * Passes the path of the composed picture to the Sharing service, with a menu that depends on the
 * language. DoShare does not wait for an outcome: OnStart has registered ShareResultHandler with
 * the service, and the outcome arrives there to be logged.
 */
#include "services/share/UIShare.h"

#include "core/rules/Build.h"
#include "core/state/RuntimeData.h"
#include "core/text/Translations.h"
#include "platform/text/Json.h"
#include "run/camera/HiResScreenShots.h"

AUTHORABLE(UIShare);

namespace {

std::string AsJson(const Sharing::Result& result) {
    std::string members;
    // The comma is left out only while `members` is empty, before the first entry. Entries a=1 and
    // b=2 give {"a":"1","b":"2"}, and an empty result gives {}.
    for (const auto& [key, value] : result)
        members += fmt::format("{}{}:{}", members.empty() ? "" : ",", Json::Quoted(key), Json::Quoted(value));
    return "{" + members + "}";
}

// at() would throw on an absent key, so one that the result lacks reads as empty text.
std::string Entry(const Sharing::Result& result, const std::string& key) {
    return result.contains(key) ? result.at(key) : "";
}

}  // namespace

void UIShare::Describe(Type<UIShare>& type) {
    type.Operation("DoShare", &UIShare::DoShare);
}

void UIShare::DoShare() {
    const HiResScreenShotsEx* picture = HiResScreenShotsEx::Existing();
    if (!picture || !picture->IsWritten()) return Log::Warning("this run has no picture to share");

    using enum SharePlatform;
    using List = std::vector<SharePlatform>;
    const bool isSimplified = RuntimeData::Instance().lang == LanguageIndex::simplifiedChinese;
    Sharing::Content content{HiResScreenShotsEx::ScreenShotName()};
    // Outside iOS, `hidden` names only platforms that the menu below leaves out. WeChatFavorites
    // is in both lists because neither menu offers it.
    if (!MyDebug::IsIOS()) {
        content.hidden = isSimplified ? List{Twitter, WeChatFavorites}
                                      : List{QQ, QZone, WeChatFavorites, WeChat, WeChatMoments, SinaWeibo};
    }
    const List menu = isSimplified ? List{QZone, WeChat, WeChatMoments, SinaWeibo} : List{Twitter};
    App().Use<Sharing>().ShowPlatformMenu(menu, content, {100, 100});
}

void UIShare::ShareResultHandler(int, Sharing::State state, SharePlatform, const Sharing::Result& result) {
    if (state == Sharing::State::Cancel) Log::Info("cancel !");
    if (state == Sharing::State::Success) Log::Info("share result :{}", AsJson(result));
    if (state == Sharing::State::Fail) {
        // Either key may be absent: a failure from DesktopSharing carries "msg" but no "stack",
        // which is then logged as empty.
        Log::Info("fail! throwable stack = {}; error msg = {}", Entry(result, "stack"), Entry(result, "msg"));
        Log::Info("{}", AsJson(result));
    }
}
