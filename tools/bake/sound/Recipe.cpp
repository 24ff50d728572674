/*
 * Reads effect recipes from a text file, line by line. A line that starts with "effect" opens a
 * recipe, and each other line adds a layer to the latest one, its first word naming the source.
 * The rest of a line is pairs of key and value, which tables of member pointers lead to the right
 * field. Unknown words fail, and the reader puts the file and line in front of the message.
 */
#include "sound/Recipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "art/Text.h"
#include "engine/base/Fault.h"

namespace bake {
namespace {

template <class T>
using Words = std::map<std::string, T>;

const Words<Source> kSources{{"sine", Source::sine},     {"triangle", Source::triangle}, {"saw", Source::saw},
                             {"square", Source::square}, {"bell", Source::bell},         {"metal", Source::metal},
                             {"pluck", Source::pluck},   {"noise", Source::noise},       {"crackle", Source::crackle}};

// Most settings are plain numbers, so a new one needs only a member and an entry in the table.
const Words<double Recipe::*> kRecipeNumbers{{"loudness", &Recipe::loudness}, {"room", &Recipe::room}};

const Words<double Strand::*> kLayerNumbers{
    {"at", &Strand::start},      {"for", &Strand::length},  {"attack", &Strand::attack},
    {"hold", &Strand::hold},     {"gain", &Strand::gain},   {"vibrato", &Strand::vibrato},
    {"depth", &Strand::depth},   {"rough", &Strand::rough}, {"tremolo", &Strand::tremolo},
    {"drive", &Strand::drive},   {"q", &Strand::q},         {"throat", &Strand::throat},
    {"repeat", &Strand::repeat}, {"every", &Strand::every}, {"scatter", &Strand::scatter},
    {"fade", &Strand::fade}};

const Words<Glide Strand::*> kLayerGlides{
    {"pitch", &Strand::pitch}, {"low", &Strand::low}, {"high", &Strand::high}, {"band", &Strand::band}};

constexpr std::size_t kFormants = 3;
/// The resonances of a man's mouth.
const Words<std::array<double, kFormants>> kVowels{{"a", {730, 1090, 2440}},
                                                   {"e", {530, 1840, 2480}},
                                                   {"i", {290, 2250, 3000}},
                                                   {"o", {520, 840, 2410}},
                                                   {"u", {320, 800, 2240}}};

/// Semitones above A in the same octave.
const Words<int> kNoteNames{{"C", -9},  {"C#", -8}, {"D", -7},  {"Eb", -6}, {"E", -5}, {"F", -4},
                            {"F#", -3}, {"G", -2},  {"Ab", -1}, {"A", 0},   {"Bb", 1}, {"B", 2}};

template <class T>
const T& lookUp(const Words<T>& words, const std::string& word) {
    // Used instead of `at`, so that the message can quote the word.
    const auto found = words.find(word);
    if (found == words.end()) engine::fail("unknown word \"{}\"", word);
    return found->second;
}

/// Hertz, or a note such as "F#5".
double frequency(const std::string& word) {
    // A capital letter marks a note, whose last character is the octave. "A5" gives 880 and "C4"
    // about 261.6, nine semitones below A. Plain numbers must be above zero, because a glide works
    // with the ratios of its points.
    if (word.size() < 2 || !std::isupper(word.front())) {
        if (toNumber(word) <= 0) engine::fail("\"{}\" is not a frequency", word);
        return toNumber(word);
    }
    const double octave = toNumber(word.substr(word.size() - 1));
    return 440 * std::exp2(octave - 4 + lookUp(kNoteNames, word.substr(0, word.size() - 1)) / 12.0);
}

std::vector<double> frequencies(const std::string& text, std::string_view separator) {
    std::vector<double> values;
    for (const std::string& word : split(text, separator)) values.push_back(frequency(word));
    return values;
}

// Turns the vowels around: one glide for each resonance, with one point for each vowel. For "a>i",
// the first glide runs from 730 to 290.
std::vector<Glide> formants(const std::string& vowels) {
    std::vector<Glide> glides(kFormants);
    for (const std::string& vowel : split(vowels, ">"))
        for (std::size_t i = 0; i < kFormants; ++i) glides[i].points.push_back(lookUp(kVowels, vowel)[i]);
    return glides;
}

void set(Recipe& recipe, const std::string& key, const std::string& value) {
    recipe.*lookUp(kRecipeNumbers, key) = toNumber(value);
}

void set(Strand& layer, const std::string& key, const std::string& value) {
    if (key == "vowel") {
        layer.formants = formants(value);
    } else if (key == "notes") {
        layer.notes = frequencies(value, ",");
    } else if (kLayerGlides.contains(key)) {
        // Replaces the whole glide, including the default pitch of 440.
        layer.*kLayerGlides.at(key) = {frequencies(value, ">")};
    } else {
        layer.*lookUp(kLayerNumbers, key) = toNumber(value);
    }
}

// The type of `target` picks the overload of `set`, so effects and layers share this loop. Pairs
// are split at white space, so a value can't contain any.
void readSettings(std::istream& words, auto& target) {
    for (std::string key, value; words >> key;) {
        // A value that splits into nothing counts as missing; otherwise a glide or a list of notes
        // could end up empty.
        if (!(words >> value) || split(value, ">,").empty()) engine::fail("\"{}\" has no value", key);
        set(target, key, value);
    }
}

void readLine(const std::string& line, std::vector<Recipe>& recipes) {
    std::istringstream words(line);
    std::string head;
    // Blank lines and comments return before the text is extended, so editing them leaves the
    // recipe's text the same.
    if (!(words >> head) || head.starts_with('#')) return;
    if (head == "effect") {
        if (!(words >> recipes.emplace_back().name)) engine::fail("an effect has no name");
        readSettings(words, recipes.back());
    } else {
        if (recipes.empty()) engine::fail("a layer comes before any effect");
        Strand& layer = recipes.back().layers.emplace_back(Strand{.source = lookUp(kSources, head)});
        readSettings(words, layer);
        // Attack and hold must leave some of the length for the sound to die away in. This is
        // checked after all settings are read, since they may come in any order.
        if (layer.attack + layer.hold >= layer.length) engine::fail("the layer ends before it can die away");
        if (layer.repeat < 1 || layer.start < 0 || layer.every < 0) engine::fail("the layer is never struck");
    }
    recipes.back().text += line + '\n';
}

}  // namespace

// Steps by ratio: halfway from 200 to 800 lies 400, not 500. The glide must have a point, which
// its `bool` conversion tells.
double Glide::at(double progress) const {
    if (points.size() == 1) return points.front();
    const double position = progress * static_cast<double>(points.size() - 1);
    // At a progress of 1 the position is the last point itself. The cap steps back one, so that
    // `from + 1` still exists.
    const std::size_t from = std::min(static_cast<std::size_t>(position), points.size() - 2);
    return points[from] * std::pow(points[from + 1] / points[from], position - static_cast<double>(from));
}

std::vector<Recipe> readRecipes(const std::filesystem::path& file) {
    std::vector<Recipe> recipes;
    std::ifstream lines(file);
    int lineNumber = 1;
    try {
        // The number goes up only after a line has been read without failure, so in the handler it
        // still names the faulty line.
        for (std::string line; std::getline(lines, line); ++lineNumber) readLine(line, recipes);
    } catch (const std::exception& fault) {
        engine::fail("{}:{}: {}", file.string(), lineNumber, fault.what());
    }
    return recipes;
}

}  // namespace bake
