/*
 * Turns a map of signs into the tiles that each one stands for, and looks them up. Add checks a
 * sign, then passes each of its meanings to ReadTile, which either takes a template by name or has
 * DefineVariant make a new one from the changes. Find asks the outer legend only for signs that
 * this one lacks.
 */
#include "run/chunks/Legend.h"

#include "engine/content/Reader.h"
#include "engine/content/Template.h"
#include "engine/content/Templates.h"

namespace {

Node Scalar(const Node& near, std::string text) {
    return near.Derive(Node::Kind::Scalar, std::move(text));
}

Node MapOf(std::string key, const Node& value) {
    Node map = value.Derive(Node::Kind::Map);
    map.Set(std::move(key), value);
    return map;
}

/// Spells out the short form of an event zone, `on: calls`.
void ExpandZone(Node& object, const Node& calls) {
    if (!object.Find("like")) object.Set("like", Scalar(calls, "EventZone"));
    // Keeps the other components of an authored `with` beside the trigger.
    Node components = object.Find("with") ? object["with"] : object.Derive(Node::Kind::Map);
    components.Set("MyEventTrigger", MapOf("eventHandler", calls));
    object.Set("with", components);
}

/// Makes a template of a sign's changes to another. Its name begins with that one's, so marks in names still hold.
std::string DefineVariant(const Node& meaning, std::string_view suffix) {
    Node object = meaning;
    // `offset` and `y` belong to the SignTile and not to the template; ExpandZone puts `on` back
    // in its long form.
    for (const char* key : {"offset", "y", "on"}) object.Erase(key);
    if (const Node* calls = meaning.Find("on")) ExpandZone(object, *calls);
    // With `like` alone left there is no change to define, so the existing template serves.
    if (std::ssize(object.Entries()) == 1) return Read<Template>(object["like"]).Name();

    if (!object.Find("name")) object.Set("name", Scalar(object, fmt::format("{}.{}", object["like"].Text(), suffix)));
    App().Use<Templates>().Define(object);
    return object["name"].Text();
}

SignTile ReadTile(const Node& meaning, std::string_view suffix) {
    if (!meaning.IsMap()) return {.name = Read<Template>(meaning).Name()};
    SignTile tile{.name = DefineVariant(meaning, suffix)};
    if (const Node* offset = meaning.Find("offset")) ReadInto(*offset, tile.offset);
    if (const Node* y = meaning.Find("y")) ReadInto(*y, tile.y);
    return tile;
}

char ReadSign(const Node& entry) {
    const std::string& key = entry.Key();
    // Must come first, as key[0] below relies on there being exactly one byte.
    if (key.size() != 1) entry.Fail("the sign {} is not one character", key);
    if (Legend::IsBlank(key[0]) || key[0] == Legend::groupStart || key[0] == Legend::groupEnd)
        entry.Fail("the sign {} is reserved", key);
    return key[0];
}

}  // namespace

void Legend::Add(const Node& entries, std::string_view scope) {
    for (const Node& entry : entries.Entries()) {
        const auto [slot, isNew] = signs.try_emplace(ReadSign(entry));
        if (!isNew) entry.Fail("the sign {} is taken", entry.Key());
        auto& [sign, tiles] = *slot;
        for (const Node& meaning : entry.IsList() ? entry.Items() : std::span(&entry, 1)) {
            if (meaning.IsNull()) meaning.Fail("the sign {} has no template", sign);
            // Numbers the tiles from 0, so two variants of Coin under sign c in the scope `legend`
            // are Coin.legend.c0 and Coin.legend.c1.
            tiles.push_back(ReadTile(meaning, fmt::format("{}.{}{}", scope, sign, tiles.size())));
        }
    }
}

const std::vector<SignTile>* Legend::Find(char sign) const {
    if (const auto found = signs.find(sign); found != signs.end()) return &found->second;
    return outer ? outer->Find(sign) : nullptr;
}
