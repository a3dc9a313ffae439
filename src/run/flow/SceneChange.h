#pragma once

#include <string_view>

class SceneObject;

// Getting from one scene or room to another.
namespace MyDebug {

/// Fades to black, then loads a scene.
void LoadScene(int index);
/// Whether the black screen hides everything.
bool IsLoading();

/// A hero's room in the home scene, or null.
SceneObject* GetRoom(int characterid);
SceneObject* GetRoom(std::string_view roomName);

}  // namespace MyDebug
