#pragma once

#include "ui/toasts/UIMsgText.h"

namespace MyDebug {

/// Shows a toast at a viewport point. Its template, such as "MsgText", decides how it looks and moves. Without a
/// parent it goes under the interface root.
UIMsgText& ShowMsg(std::string msg, Vec2 viewport, std::string_view templateName, SceneObject* parent = nullptr);
/// The same in the middle of the screen.
UIMsgText& ShowMsg(std::string msg, std::string_view templateName = "MsgText", SceneObject* parent = nullptr);

/// Cheers.
void ShowEmoji();

}  // namespace MyDebug
