/*
 * Builds a mission's description from its table row, and its progress text from two counts.
 */
#include "missions/model/MissionText.h"

#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/text/Format.h"

std::string MissionText::Desc(int missionid, bool /*isRichText*/) {
    const ResMission* row = Res::Instance().resMissionData->Get(missionid);
    if (!row) return {};

    constexpr std::array marks{"%%", "##"};
    std::string text = MyDebug::Localised(row->desc);
    // The first condition's param replaces "%%" and the second's "##". A third condition is
    // ignored, and with a single one "##" stays in the text.
    for (std::size_t i = 0; i < std::min(marks.size(), row->conds.size()); ++i)
        text = MyDebug::ReplaceAll(std::move(text), marks[i], std::to_string(row->conds[i].param));
    return text;
}

std::string MissionText::LeftText(int curr, int total) {
    return Format("{0}<size=6> </size>/<size=6> </size>{1}", curr, total);
}
