#pragma once

// Where a platform's extras would be plugged in. No build has any of them.
namespace MyDebug {

constexpr bool IsBloomOn() {
    return false;
}
inline void PushNotifications() {}
inline void CheckRegisterForNotifications() {}
inline void MetricsSessionStarted() {}
inline void MetricsSessionStopped() {}

}  // namespace MyDebug
