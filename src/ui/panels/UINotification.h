#pragma once

#include "core/base/Singleton.h"
#include "ui/panels/UIBase.h"

enum class ENotifyType { Mission };

/// The panel and the waiting messages of one kind of notification.
struct UINotificationConfig {
    static void Describe(Type<UINotificationConfig>& type);

    Ref<UIBase> notification;
    Ref<RectTransform> notifyRectTransform;
    float duration = 0;
    std::string currMessage;
    std::vector<std::string> messageList;
    int param = 0;
};

/// The layer on which a run's notifications show. While it is fully visible it shows waiting messages one by one.
class UINotification : public Singleton<UINotification> {
public:
    static void Describe(Type<UINotification>& type);

    /// In real time, in place of any fade under way.
    void Fade(float alpha, float time);
    UINotificationConfig& GetData(ENotifyType notifyType);
    /// Makes the first waiting message the current one.
    void UpdateText(ENotifyType notifyType);

    // These two have no effect: the mission panels show their own news.
    void Notify(std::string_view /*text*/, ENotifyType /*notifyType*/, int /*param*/) {}
    void UpdateCount(int /*curr*/, int /*total*/, bool /*soundOn*/) {}

private:
    void OnFrame() override;
    void ShowNext(ENotifyType notifyType);

    std::vector<UINotificationConfig> configs;  ///< By `ENotifyType`.
    Ref<CanvasGroup> group;
    Tween fadeTween;
};
