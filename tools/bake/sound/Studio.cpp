/*
 * Runs command-line tools as child processes and passes sound between them as headerless stereo
 * floats in a scratch folder. A score becomes MIDI, then samples; reverberate and encode first
 * store their wave as a file for the tool to read. Every tool goes through run(), which waits for
 * it and returns its output. The scratch names are fixed, so each call overwrites the files of the
 * last and one Studio must not serve two threads at once. scoreSeconds needs no tool and reads the
 * score's text itself.
 */
#include "sound/Studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <map>

#include "art/Text.h"
#include "engine/base/Fault.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
const std::string kRate = std::to_string(kSampleRate);

Wave readWave(const fs::path& file) {
    // With no header, the size alone gives the length: 705,600 bytes are 176,400 samples, or 2 s
    // of stereo. file_size throws if the tool left no file.
    Wave wave(fs::file_size(file) / sizeof(float));
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(wave.data()), static_cast<std::streamsize>(wave.size() * sizeof(float)));
    return wave;
}

}  // namespace

Studio::Studio() {
    std::string folder = fs::temp_directory_path() / "karnvolt-sound-XXXXXX";
    if (!mkdtemp(folder.data())) engine::fail("cannot make {}: {}", folder, std::strerror(errno));
    scratch_ = folder;
}

Studio::~Studio() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
}

Wave Studio::perform(const fs::path& score) const {
    const fs::path midi = scratch_ / "score.mid";
    const fs::path played = scratch_ / "played.f32";
    // Both tools report success whatever they thought of their input; a bar of the wrong length is only a warning.
    const std::string remarks = run({"abc2midi", score, "-o", midi});
    for (const char* complaint : {"Error", "Warning"})
        if (const auto at = remarks.find(complaint); at != std::string::npos)
            engine::fail("abc2midi: {}", remarks.substr(at, remarks.find('\n', at) - at));
    if (!fs::exists(kSoundFont)) engine::fail("missing file \"{}\"", kSoundFont);

    // Loading only the instruments in use spares most of the time that unpacking the sound font takes.
    // clang-format off
    run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.chorus.active=0",
         "-o", "synth.reverb.room-size=0.7", "-o", "synth.reverb.damp=0.35", "-o", "synth.reverb.level=0.7",
         "-r", kRate, "-T", "raw", "-O", "float", "-F", played, kSoundFont, midi});
    // clang-format on
    return readWave(played);
}

Wave Studio::reverberate(const Wave& wave, double room) const {
    if (room <= 0) return wave;
    // sox knows raw floats by the suffix .f32, so these names matter. The two padded seconds give
    // the reverb's tail time to ring.
    const fs::path wet = scratch_ / "wet.f32";
    const std::string size = std::to_string(room);
    // clang-format off
    run({"sox", "-r", kRate, "-c", "2", store(wave), wet, "pad", "0", "2",
         "reverb", size, /*damping*/ "60", size, /*stereo depth*/ "100", /*pre-delay*/ "8", /*wet gain*/ "-2"});
    // clang-format on
    return readWave(wet);
}

void Studio::encode(const Wave& wave, const fs::path& file) const {
    fs::create_directories(file.parent_path());
    // A container that counts in samples rather than milliseconds records the exact length, which a loop needs.
    // clang-format off
    run({"ffmpeg", "-nostdin", "-y", "-v", "error", "-f", "f32le", "-ar", kRate, "-ac", "2", "-i", store(wave),
         "-c:a", "aac", "-aac_coder", "fast", "-aac_pns", "0", "-b:a", "192k", "-movie_timescale", kRate, file});
    // clang-format on
}

std::string Studio::run(std::vector<std::string> command) const {
    // The pointers lead into the strings of `command`, which must stay untouched until the spawn.
    // No shell is involved, so spaces in paths need no quoting.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const fs::path log = scratch_ / "log";
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // Standard error is pointed at standard output after that has been opened on the log, so both
    // land there in order. Unlike a pipe, a file cannot fill up and block the tool while waitpid
    // waits.
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) engine::fail("cannot run {}: {}", command[0], std::strerror(error));

    int status = 0;
    // A non-zero status covers both a failing exit code and death by a signal.
    if (waitpid(process, &status, 0) < 0 || status != 0) engine::fail("{} failed: {}", command[0], readFile(log));
    return readFile(log);
}

std::string Studio::store(const Wave& wave) const {
    const fs::path file = scratch_ / "stored.f32";
    writeFile(file, {reinterpret_cast<const char*>(wave.data()), wave.size() * sizeof(float)});
    return file;
}

// With M:6/8, Q:3/8=60 and 16 bars, a bar holds 0.75 / 0.375 = 2 pulses, so the score lasts 16 * 2
// * 60 / 60 = 32 s.
double scoreSeconds(const fs::path& score) {
    struct {
        double beats = 0, unit = 1;
    } metre, pulse;
    double pulsesPerMinute = 0;
    std::map<std::string, long> barsByVoice;
    std::string voice;

    std::ifstream file(score);
    for (std::string line; std::getline(file, line);) {
        line = line.substr(0, line.find('%'));
        // A line that does not match leaves the values alone, so the last M: and Q: lines time the
        // whole score.
        std::sscanf(line.c_str(), "M:%lf/%lf", &metre.beats, &metre.unit);
        std::sscanf(line.c_str(), "Q:%lf/%lf=%lf", &pulse.beats, &pulse.unit, &pulsesPerMinute);
        if (line.starts_with("V:")) voice = line.substr(0, line.find(' '));
        // Each '|' counts as a bar, so a double bar line would count twice. Lines before the first
        // V: are not counted.
        if (!voice.empty()) barsByVoice[voice] += std::ranges::count(line, '|');
    }
    if (metre.beats <= 0 || pulsesPerMinute <= 0 || voice.empty()) engine::fail("a piece needs M:, Q: and V: lines");

    const long bars = barsByVoice[voice];
    for (const auto& [other, count] : barsByVoice)
        if (count != bars) engine::fail("{} has {} bars, but {} has {}", other, count, voice, bars);
    const double pulsesPerBar = (metre.beats / metre.unit) / (pulse.beats / pulse.unit);
    return static_cast<double>(bars) * pulsesPerBar * 60 / pulsesPerMinute;
}

}  // namespace bake
