/*
 * Holds waiting messages by kind and shows them through that kind's panel. In each frame in which
 * the layer is fully visible, `OnFrame` offers every kind a turn, and `ShowNext` moves one message
 * from the queue to the panel if the panel is free. Kinds are positions in `configs`, so the
 * authored order has to match `ENotifyType`.
 */
#include "ui/panels/UINotification.h"

#include "engine/widgets/WidgetTweens.h"

AUTHORABLE(UINotification);

void UINotificationConfig::Describe(Type<UINotificationConfig>& type) {
    type.Field("notification", &UINotificationConfig::notification);
    type.Field("notifyRectTransform", &UINotificationConfig::notifyRectTransform);
    type.Field("duration", &UINotificationConfig::duration).Field("param", &UINotificationConfig::param);
}

void UINotification::Describe(Type<UINotification>& type) {
    type.Field("configs", &UINotification::configs).Required("group", &UINotification::group);
}

void UINotification::Fade(float alpha, float time) {
    fadeTween.Kill();
    // The `::` is needed because the method's own name hides the free function.
    if (group) fadeTween = ::Fade(*group, alpha, time).Unscaled();
}

UINotificationConfig& UINotification::GetData(ENotifyType notifyType) {
    const auto index = static_cast<std::size_t>(notifyType);
    if (index >= configs.size()) {
        Log::Error("the notification layer {} has no config for the notifications of kind {}", Object().name, index);
        // An empty one, so that the mistake is reported once and those notifications wait.
        configs.resize(index + 1);
    }
    return configs[index];
}

void UINotification::UpdateText(ENotifyType notifyType) {
    UINotificationConfig& config = GetData(notifyType);
    config.currMessage = config.messageList.empty() ? "" : config.messageList.front();
}

void UINotification::OnFrame() {
    // A layer that is still fading counts as hidden, and its messages stay queued.
    if (!group || group->alpha < 1) return;
    for (std::size_t type = 0; type < configs.size(); ++type) ShowNext(static_cast<ENotifyType>(type));
}

void UINotification::ShowNext(ENotifyType notifyType) {
    UINotificationConfig& config = GetData(notifyType);
    // A panel that is still active keeps its message; the next one waits until it has been
    // deactivated.
    if (config.messageList.empty() || !config.notification || config.notification->Object().IsActive()) return;
    // The message is copied before it is erased, and both happen before `Show`, so the panel finds
    // it in `currMessage` when it opens.
    UpdateText(notifyType);
    config.messageList.erase(config.messageList.begin());
    config.notification->Show();
}
