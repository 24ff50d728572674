/*
 * Turns the text notation of a bone's motion into a list of timed keys and answers what the pose
 * is at a given moment. The first clause builds the keys as a wave, a spin, a copy of another
 * track or a plain list; each later clause then rewrites the whole list, so their order matters.
 * Keys enter through one method that keeps their times rising, except for the two of a spin and a
 * copied track. Cutting and moving, for repeats and shifts, samples the old track while the new
 * one fills up.
 */
#include "art/Track.h"

#include "art/Text.h"
#include "engine/base/Fault.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <span>
#include <utility>

namespace bake {
namespace {

constexpr double kPercent = 100;
/// The gap between two keys that make a jump.
constexpr double kInstant = 1e-4;
constexpr int kKeysPerWave = 16;
/// The straight pieces that stand in for an eased stretch when it has to be cut.
constexpr int kPiecesPerCut = 6;

double eased(Ease ease, double share) {
    switch (ease) {
        case Ease::in: return share * share;
        case Ease::out: return share * (2 - share);
        case Ease::inOut: return share < 0.5 ? 2 * share * share : 1 - 2 * (1 - share) * (1 - share);
        case Ease::step: return 0;
        default: return share;
    }
}

/// The display is that of `from`. A share outside 0 to 1 overshoots.
Pose blend(const Pose& from, const Pose& to, double share) {
    Pose pose = from;
    for (const auto member : {&Pose::x, &Pose::y, &Pose::angle, &Pose::scaleX, &Pose::scaleY, &Pose::opacity})
        pose.*member += (to.*member - from.*member) * share;
    return pose;
}

/// Sets what the words name, and leaves the rest of `key` as it is.
Key readWords(Key key, std::span<const std::string> words, double reach) {
    static const std::map<std::string, Ease> kEases = {
        {"linear", Ease::linear}, {"in", Ease::in}, {"out", Ease::out}, {"inOut", Ease::inOut}, {"step", Ease::step}};
    for (const std::string& word : words) {
        if (kEases.contains(word)) {
            key.ease = kEases.at(word);
            continue;
        }
        // The name ends where the number begins: "x-5" splits into "x" and -5. A word that starts
        // with a digit has an empty name and fails below.
        const size_t digits = word.find_first_of("-.0123456789");
        if (digits == word.npos) engine::fail("unknown word \"{}\"", word);
        const std::string name = word.substr(0, digits);
        const double value = toNumber(word.substr(digits));
        if (name == "x")
            key.pose.x = value * reach;
        else if (name == "y")
            key.pose.y = value * reach;
        else if (name == "r")
            key.pose.angle = value;
        else if (name == "s")
            key.pose.scaleX = key.pose.scaleY = value;
        else if (name == "sx")
            key.pose.scaleX = value;
        else if (name == "sy")
            key.pose.scaleY = value;
        else if (name == "o")
            key.pose.opacity = value;
        else if (name == "d")
            key.pose.display = int(value);
        else
            engine::fail("unknown word \"{}\"", word);
    }
    return key;
}

std::vector<std::string> wordsOf(const std::string& clause) {
    std::vector<std::string> words = split(clause);
    if (words.empty()) engine::fail("a key or clause is blank");
    return words;
}

}  // namespace

Track Track::parse(const std::string& text, double reach, const Finder& find) {
    const std::vector<std::string> clauses = split(text, ";");
    const std::vector<std::string> words = wordsOf(clauses.empty() ? "" : clauses.front());
    Track track;
    if (words.front() == "wave") {
        // A wave's words give swings around rest, not absolute values, so scale and opacity start
        // from 0 here. A scale that the text doesn't name then stays at 1 throughout.
        const Key still{.pose = {.scaleX = 0, .scaleY = 0, .opacity = 0}};
        track.addWave(readWords(still, std::span(words).subspan(1), reach).pose);
    } else if (words.front() == "spin" && words.size() == 2) {
        track.keys_ = {{0}, {1, {.angle = toNumber(words[1])}}};
    } else if (words.front() == "like" && words.size() == 2 && find) {
        track = find(words[1]);
    } else {
        // `exchange` hands back the earlier time while storing the new one. Equal times pass, and
        // `add` then sets them apart: two keys at 50 land on 0.5 and 0.5001, which makes a jump.
        double previous = 0;
        for (const std::string& keyText : split(clauses.front(), "|")) {
            const std::vector<std::string> keyWords = wordsOf(keyText);
            const double time = toNumber(keyWords.front()) / kPercent;
            if (time < std::exchange(previous, time) || time > 1)
                engine::fail("the times of keys must rise from 0 to 100");
            track.add(readWords({.time = time, .ease = Ease::inOut}, std::span(keyWords).subspan(1), reach));
        }
    }
    for (size_t index = 1; index < clauses.size(); ++index) track.modify(wordsOf(clauses[index]), reach);
    return track;
}

// Pushes a key that comes too early to just after the last one. `at` relies on this order for its
// search and for a divisor above zero.
void Track::add(Key key) {
    if (!keys_.empty()) key.time = std::max(key.time, keys_.back().time + kInstant);
    keys_.push_back(key);
}

// Samples one full sine, both ends included, so 17 keys come out. Offsets, angle and scale peak at
// a quarter of the time and swing the other way at three quarters. Opacity only dips: it is 1 at
// both ends and lowest, at 1 less the swing, halfway.
void Track::addWave(const Pose& swing) {
    for (int step = 0; step <= kKeysPerWave; ++step) {
        const double time = double(step) / kKeysPerWave, phase = 2 * std::numbers::pi * time, sine = std::sin(phase);
        add({time,
             {swing.x * sine, swing.y * sine, swing.angle * sine, 1 + swing.scaleX * sine, 1 + swing.scaleY * sine,
              1 - swing.opacity * (1 - std::cos(phase)) / 2, swing.display}});
    }
}

void Track::modify(const std::vector<std::string>& words, double reach) {
    if (words.front() == "plus") {
        // Read onto a default pose, whose scales and opacity are 1 and whose offsets are 0, so
        // whatever the words leave out changes nothing below.
        const Pose extra = readWords({}, std::span(words).subspan(1), reach).pose;
        for (Key& key : keys_) {
            const Pose& pose = key.pose;
            key.pose = {pose.x + extra.x,
                        pose.y + extra.y,
                        pose.angle + extra.angle,
                        pose.scaleX * extra.scaleX,
                        pose.scaleY * extra.scaleY,
                        pose.opacity * extra.opacity,
                        pose.display + extra.display};
        }
        return;
    }
    if (words.size() != 2) engine::fail("\"{}\" takes one number", words.front());
    const double amount = toNumber(words[1]);
    if (words.front() == "gain") {
        for (Key& key : keys_) {
            // Measures from rest: with a gain of 2, a scale of 1.2 becomes 1.4. Opacity can
            // overshoot, 0.4 becoming -0.2, hence the clamp.
            key.pose = blend({.display = key.pose.display}, key.pose, amount);
            key.pose.opacity = std::clamp(key.pose.opacity, 0.0, 1.0);
        }
    } else if (words.front() == "repeat" && amount >= 1) {
        // Emptying this track first lets `add` start from a clean list, while `once` keeps the
        // keys to read from. For 2.5 rounds, the starts are 0, 0.4 and 0.8, and the last round
        // plays only the first half, ending at 1.
        const Track once = std::exchange(*this, {});
        for (int round = 0; round < amount; ++round)
            addStretch(once, 0, std::min(1.0, amount - round), round / amount, 1 / amount);
    } else if (words.front() == "shift") {
        // Keeps only the fraction, so a shift wraps round: 25 gives 0.25 and -25 gives 0.75. The
        // end of the old track comes first and the rest follows it.
        const double delay = amount / kPercent - std::floor(amount / kPercent);
        const Track early = std::exchange(*this, {});
        if (delay > 0) addStretch(early, 1 - delay, 1, 0, 1);
        addStretch(early, 0, 1 - delay, delay, 1);
    } else {
        engine::fail("cannot \"{} {}\"", words[0], words[1]);
    }
}

void Track::addStretch(const Track& source, double from, double to, double start, double rate) {
    // Extra corners at 0 and 1 hold the first and last poses, so the source covers the whole
    // movement even if its keys don't. Where a key already sits there, the empty gap is skipped
    // below.
    std::vector<Key> corners = {{0, source.keys_.front().pose}};
    corners.insert(corners.end(), source.keys_.begin(), source.keys_.end());
    corners.push_back({1, source.keys_.back().pose});
    for (size_t index = 0; index + 1 < corners.size(); ++index) {
        const Key& key = corners[index];
        const double begin = std::max(key.time, from), end = std::min(corners[index + 1].time, to);
        if (end - begin < kInstant / 2) continue;
        // An ease belongs to a whole gap between keys; applied to a part of it, it would draw
        // another curve. A cut curve is therefore sampled into linear pieces, while an uncut one
        // keeps its ease.
        const bool isCut = begin > key.time || end < corners[index + 1].time - kInstant;
        const bool isCurved = key.ease != Ease::linear && key.ease != Ease::step;
        const int pieces = isCut && isCurved ? kPiecesPerCut : 1;
        for (int piece = 0; piece < pieces; ++piece) {
            const double time = begin + (end - begin) * piece / pieces;
            add({start + (time - from) * rate, source.at(time), pieces > 1 ? Ease::linear : key.ease});
        }
    }
    // Closes just before the end, so that the next stretch can put its first key exactly on its
    // own start. Two rounds meet at 0.4999 and 0.5.
    add({start + (to - from) * rate - kInstant, source.at(to)});
}

Pose Track::at(double time) const {
    // Finds the first key later than `time`, so a time right on a key gives that key's pose.
    // Before the first key and after the last, the nearest pose holds. The track must have at
    // least one key.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->pose;
    const Key& key = next[-1];
    if (next == keys_.end()) return key.pose;
    return blend(key.pose, next->pose, eased(key.ease, (time - key.time) / (next->time - key.time)));
}

}  // namespace bake
