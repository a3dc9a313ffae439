#pragma once

// Where the game is running.
namespace MyDebug {

/// The index of the active scene.
int GetSceneIndex();
/// Whether this is the iOS build.
bool IsIOS();
/// Whether this is the China Android build.
bool IsAndroidChina();
/// Whether this is an Android build, for either store.
bool IsAndroid();
/// Whether the game was started with --developer.
bool IsDeveloper();

}  // namespace MyDebug
