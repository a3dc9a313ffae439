/*
 * Answers where the game runs by asking the scene service, the build configuration or the platform
 * on each call, so no answer is kept here.
 */
#include "core/rules/Build.h"

#include "core/tables/Res.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"

namespace MyDebug {

int GetSceneIndex() {
    return TheScenes().Current();
}

bool IsIOS() {
    return Res::Instance().buildConfig.platform == GamePlatform::iOS;
}

bool IsAndroidChina() {
    return Res::Instance().buildConfig.platform == GamePlatform::AndroidChina;
}

bool IsAndroid() {
    const GamePlatform platform = Res::Instance().buildConfig.platform;
    // IsAndroid is also true wherever IsAndroidChina is.
    return platform == GamePlatform::GooglePlay || platform == GamePlatform::AndroidChina;
}

bool IsDeveloper() {
    return Platform::Current().isDeveloper;
}

}  // namespace MyDebug
