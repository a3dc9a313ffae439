/*
 * Builds the Settings from a file. Load parses the text into nodes, checks the ids, reads the
 * store itself and hands the remaining fields to ReadInto, while Describe ties names to the
 * members.
 */
#include "platform/settings/Settings.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/content/Type.h"
#include "platform/settings/StrType.h"

namespace {

void CheckIds(const Node& ids) {
    for (const Node& id : ids.Entries()) {
        // The key must equal a name in StrType::all exactly, because AccountId::Value looks ids up
        // by that name.
        if (std::ranges::count(StrType::all, id.Key(), &AccountId::name) == 0) id.Fail("there is no id {}", id.Key());
    }
}

GamePlatform ReadStore(const Node& node) {
    const std::optional<GamePlatform> store = ParseStore(node.Text());
    if (!store) node.Fail("the store must be ios, google or china");
    return *store;
}

}  // namespace

void Settings::Describe(Type<Settings>& type) {
    type.Field("isPay", &Settings::isPay)
        .Field("configHost", &Settings::configHost)
        .Field("redeemHost", &Settings::redeemHost)
        .Field("orderHost", &Settings::orderHost)
        .Field("storePage", &Settings::storePage)
        .Field("analyticsChannel", &Settings::analyticsChannel)
        .Field("paymentType", &Settings::paymentType)
        .Field("redeemInfiniteStamina", &Settings::redeemInfiniteStamina)
        .Field("redeemFreeSave", &Settings::redeemFreeSave)
        .Field("ids", &Settings::ids);
}

Settings Settings::Load(const std::string& path) {
    const std::ifstream file(path);
    if (!file) throw std::runtime_error("the settings file " + path + " cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    Node fields = Node::Parse(text.str(), path);

    Settings settings;
    if (const Node* ids = fields.Find("ids")) CheckIds(*ids);
    // Without this entry the store stays unset, which differs from GamePlatform::Unset.
    if (const Node* store = fields.Find("store")) settings.store = ReadStore(*store);
    // Describe does not list the store, so it is taken out before the rest is read by field.
    fields.Erase("store");
    ReadInto(fields, settings);
    return settings;
}
