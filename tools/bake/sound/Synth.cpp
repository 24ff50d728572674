/*
 * Renders a recipe by mixing its layers into one stereo wave. For each strike of a layer, an
 * Oscillator feeds a Tone sample by sample; the result is normalized, optionally distorted, shaped
 * by the envelope and added at its own time, level and pan. One random generator is passed by
 * reference through all of this, so the order of draws is part of the result: an extra draw
 * anywhere changes the random values after it.
 */
#include "sound/Synth.h"

#include <array>
#include <numbers>
#include <span>

#include "engine/base/Random.h"

namespace bake {
namespace {

using std::numbers::pi;

constexpr double kHighestFrequency = 18000;
/// Each layer starts this strong, which leaves room for the sum of many and for the reverb.
constexpr double kLayerLevel = 0.01;

/// Evenly spread from -1 to 1.
double draw(engine::Random& random) {
    constexpr int kSteps = 1 << 20;
    return static_cast<double>(random.between(-kSteps, kSteps)) / kSteps;
}

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

/// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Outputs {
        double low, band, high;
    };

    Outputs operator()(double in, double frequency, double q) {
        // The cap keeps the tangent finite, since it runs to infinity at half the sample rate.
        // `high` is solved first, from the input and the two stored states; `band` and `low`
        // follow from it, so the order is fixed. `q` must not be zero.
        const double g = std::tan(pi * std::min(frequency, kHighestFrequency) / kSampleRate);
        const double high = (in - (1 / q + g) * first_ - second_) / (1 + g / q + g * g);
        const double band = g * high + first_;
        const double low = g * band + second_;
        first_ = g * high + band;
        second_ = g * band + low;
        // Dividing by `q` gives the band a gain of 1 at its centre, however narrow it is.
        return {low, band / q, high};
    }

private:
    double first_ = 0;
    double second_ = 0;
};

/// The raw signal of a source, one sample a call.
class Oscillator {
public:
    Oscillator(Source source, engine::Random& random) : source_(source), random_(random) {}

    double next(double frequency, double progress) {
        // Adding up steps, rather than multiplying time by frequency, lets the pitch slide without
        // a jump in phase. `step_` must be set first, as saw, ring and crackle read it.
        step_ = frequency / kSampleRate;
        cycles_ += step_;
        switch (source_) {
            case Source::sine: return std::sin(2 * pi * cycles_);
            case Source::triangle: return std::asin(std::sin(2 * pi * cycles_));
            case Source::saw: return saw(cycles_);
            // Two saws half a cycle apart differ by a constant: -1 in the first half of the cycle,
            // 1 in the second.
            case Source::square: return saw(cycles_) - saw(cycles_ + 0.5);
            case Source::bell: return ring(kBellModes, 1.2, progress);
            case Source::metal: return ring(kPlateModes, 0.4, progress);
            case Source::pluck: return ring(kStringModes, 0.9, progress);
            case Source::noise: return draw(random_);
            case Source::crackle: return crackle();
        }
        return 0;
    }

private:
    static constexpr std::array kBellModes{1.0, 1.004, 2.0, 2.76, 4.07, 5.4};
    static constexpr std::array kPlateModes{1.0, 1.34, 1.59, 2.14, 2.31, 2.92, 3.5, 4.15, 4.83, 5.71, 6.9};
    static constexpr std::array kStringModes{1.0, 2.0, 3.01, 4.02, 5.03, 6.05, 7.08, 8.12, 9.17, 10.24};

    /// The jump is rounded over a sample on each side, or it would alias.
    double saw(double cycles) const {
        const double phase = cycles - std::floor(cycles);
        // `phase / step_` is the number of samples since the jump. With a step of 0.01 and a phase
        // of 0.005, `after` is 0.5 and the value rises from -0.99 to -0.74.
        const double after = std::max(0.0, 1 - phase / step_);
        const double before = std::max(0.0, 1 - (1 - phase) / step_);
        return 2 * phase - 1 + after * after - before * before;
    }

    /// A struck body: the higher a mode, the weaker it starts (by `dullness`) and the sooner it dies.
    double ring(std::span<const double> modes, double dullness, double progress) const {
        // Modes at or above the highest frequency are left out, or they could alias. With a
        // dullness of 1.2, mode 2 starts at 0.44 and loses a further 63% by the end, while mode 1
        // keeps its strength and leaves its decay to the envelope.
        double sum = 0;
        for (const double mode : modes)
            if (mode * step_ * kSampleRate < kHighestFrequency)
                sum += std::sin(2 * pi * cycles_ * mode) * std::pow(mode, -dullness) * std::exp((1 - mode) * progress);
        return sum;
    }

    /// Sparks of noise at random moments, as many a second as the frequency says.
    double crackle() {
        constexpr double kSparkDecay = 0.985;
        // The first draw falls below `step_` with a chance of frequency / rate, so 20 Hz gives
        // about 20 sparks a second. A spark halves in some 46 samples, about a millisecond.
        spark_ = std::abs(draw(random_)) < step_ ? draw(random_) : spark_ * kSparkDecay;
        return spark_ * draw(random_);
    }

    Source source_;
    engine::Random& random_;
    double step_ = 0;
    double cycles_ = 0;
    double spark_ = 0;
};

/// A layer's filters, in series.
class Tone {
public:
    explicit Tone(const Strand& layer) : layer_(layer), mouth_(layer.formants.size()) {}

    double shape(double sample, double progress) {
        constexpr double kFormantQ = 6;
        // The formants work side by side on the same sample and their sum replaces it; `throat`
        // shifts them all by one factor. The filters after them run in series.
        if (!mouth_.empty()) {
            double voiced = 0;
            for (std::size_t i = 0; i < mouth_.size(); ++i)
                voiced += mouth_[i](sample, layer_.formants[i].at(progress) * layer_.throat, kFormantQ).band;
            sample = voiced;
        }
        if (layer_.band) sample = band_(sample, layer_.band.at(progress), layer_.q).band;
        if (layer_.high) sample = high_(sample, layer_.high.at(progress), layer_.q).high;
        if (layer_.low) sample = low_(sample, layer_.low.at(progress), layer_.q).low;
        return sample;
    }

private:
    const Strand& layer_;
    std::vector<Filter> mouth_;
    Filter band_, high_, low_;
};

double envelope(const Strand& layer, double time) {
    constexpr double kDecayRate = 3;
    // The flutter swings between 0.2 and 1, and stays at 1 without tremolo.
    const double flutter = 0.6 + 0.4 * std::cos(2 * pi * layer.tremolo * time);
    if (time < layer.attack) return flutter * time / layer.attack;
    const double decayStart = layer.attack + layer.hold;
    // Attack and hold together must be shorter than the length, as the decay divides by what
    // remains. It reaches zero exactly at the end, so the sound stops without a click.
    const double decayed = std::max(0.0, (time - decayStart) / (layer.length - decayStart));
    return flutter * (1 - decayed) * std::exp(-kDecayRate * decayed);
}

/// Scales the samples to a root mean square of 1, so that a layer's gain means the same for every source and filter.
void normalize(std::vector<double>& samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    if (energy == 0) return;
    const double scale = std::sqrt(static_cast<double>(samples.size()) / energy);
    for (double& sample : samples) sample *= scale;
}

/// One sounding of a layer, its pitch multiplied by `transposition`.
std::vector<double> strike(const Strand& layer, double transposition, engine::Random& random) {
    constexpr std::size_t kFramesPerJitter = kSampleRate / 120;
    Oscillator oscillator(layer.source, random);
    Tone tone(layer);
    std::vector<double> samples(framesIn(layer.length));
    double jitter = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double progress = time / layer.length;
        // The draw is made even when `rough` is 0, so changing `rough` does not shift later random
        // values.
        if (i % kFramesPerJitter == 0) jitter = layer.rough * draw(random);
        // The exponential turns the sum into a ratio: a depth of 0.03 bends the pitch by about 3%
        // each way.
        const double bend = std::exp(jitter + layer.depth * std::sin(2 * pi * layer.vibrato * time));
        samples[i] = tone.shape(oscillator.next(layer.pitch.at(progress) * transposition * bend, progress), progress);
    }
    // Normalizing before the drive makes one drive setting distort every source from the same
    // level. The envelope comes last, so quiet passages keep the same distortion.
    normalize(samples);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (layer.drive > 0) samples[i] = std::tanh(samples[i] * layer.drive);
        samples[i] *= envelope(layer, static_cast<double>(i) / kSampleRate);
    }
    return samples;
}

void addLayer(Wave& wave, const Strand& layer, engine::Random& random) {
    const std::size_t strikes = layer.notes.empty() ? static_cast<std::size_t>(layer.repeat) : layer.notes.size();
    for (std::size_t n = 0; n < strikes; ++n) {
        // A note is a frequency, taken relative to the layer's starting pitch: 660 over 440
        // transposes the whole sweep by 1.5.
        const double note = layer.notes.empty() ? 1 : layer.notes[n] / layer.pitch.at(0);
        const std::vector<double> samples = strike(layer, note * std::exp2(layer.scatter * draw(random)), random);

        const auto turn = static_cast<double>(n);
        // Lateness is a fraction of `every`, and the first strike is always punctual. The clamp
        // below keeps a scattered strike from starting before its layer.
        const double lateness = n == 0 ? 0 : layer.scatter * draw(random);
        const std::size_t start = framesIn(layer.start + std::max(0.0, turn + lateness) * layer.every);
        const double level = kLayerLevel * fromDecibels(layer.gain - turn * layer.fade);
        constexpr double kSpread = 0.4;
        const double pan = strikes > 2 ? kSpread * draw(random) : 0;

        // The wave only grows, and new samples are zero, so overlapping strikes and layers add up.
        wave.resize(std::max(wave.size(), (start + samples.size()) * kChannels));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            wave[(start + i) * kChannels] += static_cast<float>(samples[i] * level * (1 - pan));
            wave[(start + i) * kChannels + 1] += static_cast<float>(samples[i] * level * (1 + pan));
        }
    }
}

}  // namespace

Wave synthesize(const Recipe& recipe) {
    engine::Random random;
    Wave wave;
    for (const Strand& layer : recipe.layers) addLayer(wave, layer, random);
    return wave;
}

}  // namespace bake
