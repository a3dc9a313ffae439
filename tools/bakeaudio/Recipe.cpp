/*
 * Turns recipe text into Recipe values, one line at a time. A line whose first word ends in a
 * colon opens a recipe, and each layer line after it joins the recipe opened last, so the order of
 * lines matters. The words after the first are key=value pairs, which tables of member pointers
 * map to fields; a new plain number needs only a table entry to become readable. Parsing errors
 * are thrown as runtime_error without a position, which ReadRecipes adds. Sweep::At, which the
 * synthesiser calls for every sample, turns the parsed frequencies into a glide.
 */
#include "Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace {

template <class T>
using Names = std::map<std::string, T>;

const Names<Wave> waves = {{"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square},
                           {"saw", Wave::Saw},     {"noise", Wave::Noise},       {"crackle", Wave::Crackle},
                           {"chime", Wave::Chime}, {"wood", Wave::Wood},         {"metal", Wave::Metal},
                           {"pluck", Wave::Pluck}};
const Names<double Recipe::*> recipeNumbers = {
    {"level", &Recipe::level}, {"loop", &Recipe::loop}, {"echo", &Recipe::echo}, {"room", &Recipe::room}};
const Names<double Layer::*> layerNumbers = {
    {"at", &Layer::at},           {"len", &Layer::length},    {"gain", &Layer::gain},   {"attack", &Layer::attack},
    {"hold", &Layer::hold},       {"fade", &Layer::fade},     {"step", &Layer::step},   {"falloff", &Layer::falloff},
    {"scatter", &Layer::scatter}, {"detune", &Layer::detune}, {"drive", &Layer::drive}, {"q", &Layer::resonance}};
const Names<Sweep Layer::*> filters = {{"low", &Layer::low}, {"high", &Layer::high}, {"band", &Layer::band}};
const Names<Wobble Layer::*> wobbles = {{"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo}};
// The first number goes to the layer's throat and the second to its mouth, both in hertz.
const Names<std::pair<double, double>> formants = {
    {"a", {850, 1350}}, {"e", {560, 2050}}, {"i", {330, 2600}}, {"o", {520, 900}}, {"u", {340, 760}}};
// Octaves begin at C, so C to G# count down from the A of their own octave.
const Names<int> semitonesFromA = {{"C", -9},  {"C#", -8}, {"D", -7},  {"D#", -6}, {"E", -5}, {"F", -4},
                                   {"F#", -3}, {"G", -2},  {"G#", -1}, {"A", 0},   {"A#", 1}, {"B", 2}};

template <class T>
const T& Lookup(const Names<T>& names, const std::string& name, const char* kind) {
    // Without this test at() would throw std::out_of_range, which is no runtime_error and would
    // pass ReadRecipes without gaining a file and line.
    if (!names.contains(name)) throw std::runtime_error(fmt::format("unknown {} '{}'", kind, name));
    return names.at(name);
}

// Empty parts are dropped, so several spaces in a row separate words like one, and no part handed
// on is empty.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

std::pair<std::string, std::string> SplitPair(const std::string& text, char separator) {
    const auto parts = Split(text, separator);
    if (parts.size() != 2) throw std::runtime_error(fmt::format("'{}' is not of the form a{}b", text, separator));
    return {parts[0], parts[1]};
}

double ParseNumber(const std::string& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so "2x" is refused at the x.
    // Reading *end is valid even past the last character, as a std::string ends in a zero.
    if (error != std::errc{} || *end != '\0') throw std::runtime_error(fmt::format("'{}' is not a number", text));
    return number;
}

/// Hertz, or a note such as F#5.
double ParseFrequency(const std::string& text) {
    // The floor of 1 Hz keeps Sweep::At from dividing by zero: "0>400" glides up from 1.
    if (std::isdigit(text.front())) return std::max(ParseNumber(text), 1.0);
    const int semitones = Lookup(semitonesFromA, text.substr(0, text.size() - 1), "note");
    // The octave is the last character alone. F#5 gives -3 semitones and octave 5, so 440 * 2^(1 -
    // 0.25), about 740 Hz.
    const double octave = ParseNumber(text.substr(text.size() - 1));
    return 440 * std::exp2(octave - 4 + semitones / 12.0);
}

Sweep ParseSweep(const std::string& text) {
    Sweep sweep;
    for (const auto& point : Split(text, '>')) sweep.hertz.push_back(ParseFrequency(point));
    return sweep;
}

void SetLayerField(Layer& layer, const std::string& key, const std::string& value) {
    if (key == "pitch") {
        // Commas part the notes and > the points within one: "C4>G4,A4" is a glide followed by a
        // steady note.
        for (const auto& note : Split(value, ',')) layer.notes.push_back(ParseSweep(note));
    } else if (key == "vowel") {
        for (const auto& vowel : Split(value, '>')) {
            const auto [throat, mouth] = Lookup(formants, vowel, "vowel");
            // Both sweeps gain a point per vowel, which keeps them in step: "a>i" moves the throat
            // from 850 to 330 while the mouth goes from 1350 to 2600.
            layer.throat.hertz.push_back(throat);
            layer.mouth.hertz.push_back(mouth);
        }
    } else if (key == "times") {
        layer.times = static_cast<int>(ParseNumber(value));
    } else if (filters.contains(key)) {
        layer.*filters.at(key) = ParseSweep(value);
    } else if (wobbles.contains(key)) {
        const auto [rate, depth] = SplitPair(value, ',');
        layer.*wobbles.at(key) = {ParseNumber(rate), ParseNumber(depth)};
    } else {
        // This must stay the last case, as Lookup throws at a key that no table knows.
        layer.*Lookup(layerNumbers, key, "layer field") = ParseNumber(value);
    }
}

Recipe ParseHeading(const std::vector<std::string>& words) {
    Recipe recipe{.id = words[0].substr(0, words[0].size() - 1)};
    for (size_t i = 1; i < words.size(); ++i) {
        const auto [key, value] = SplitPair(words[i], '=');
        recipe.*Lookup(recipeNumbers, key, "sound field") = ParseNumber(value);
    }
    return recipe;
}

Layer ParseLayer(const std::vector<std::string>& words, const Recipe& recipe) {
    Layer layer{.wave = Lookup(waves, words[0], "wave")};
    for (size_t i = 1; i < words.size(); ++i) {
        const auto [key, value] = SplitPair(words[i], '=');
        SetLayerField(layer, key, value);
    }
    // AddLayer renders one note per entry, so noise gets a single placeholder, which also replaces
    // any pitch given.
    if (layer.wave == Wave::Noise) layer.notes = {Sweep{{1}}};
    if (layer.notes.empty()) throw std::runtime_error("this wave needs a pitch");
    if (layer.length <= 0 && recipe.loop <= 0) throw std::runtime_error("a layer needs a len, except in a loop");
    return layer;
}

void ParseLine(const std::string& line, std::vector<Recipe>& recipes) {
    const auto words = Split(line, ' ');
    // A # opens a comment only at the start of a line; after other words it is refused as a
    // malformed or unknown field.
    if (words.empty() || words[0].starts_with('#')) return;
    if (words[0].ends_with(':')) return recipes.push_back(ParseHeading(words));
    if (recipes.empty()) throw std::runtime_error("a layer comes before the first sound");
    recipes.back().layers.push_back(ParseLayer(words, recipes.back()));
}

}  // namespace

// Interpolates by ratio, so equal times cover equal musical intervals: 200>800 passes 400 halfway,
// not 500. Needs at least one frequency.
double Sweep::At(double progress) const {
    if (hertz.size() == 1) return hertz[0];
    const double position = progress * (hertz.size() - 1);
    // At progress 1 the position is the last point, which has no successor. With three points, 2
    // becomes 1, and the exponent of 1 then yields the last frequency.
    const size_t from = std::min(static_cast<size_t>(position), hertz.size() - 2);
    return hertz[from] * std::pow(hertz[from + 1] / hertz[from], position - from);
}

std::vector<Recipe> ReadRecipes(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}", path));
    std::vector<Recipe> recipes;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        try {
            ParseLine(line, recipes);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", path, number, error.what()));
        }
    }
    return recipes;
}
