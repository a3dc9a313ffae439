#pragma once

#include <string>

namespace MissionText {

/// What a mission asks for, in the player's language and with its targets filled in. Empty for an id without a row.
std::string Desc(int missionid, bool isRichText = true);
/// Progress, as rich text: "3 / 10".
std::string LeftText(int curr, int total);

}  // namespace MissionText
