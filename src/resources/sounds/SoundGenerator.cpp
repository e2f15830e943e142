// Synthesises the five interface sounds as 16-bit mono PCM WAV files, one per name, with no extension.
// Usage: sl_sound_generator <output folder>
//
// Every clip is built from a few plain ingredients (decaying tones, filtered noise bursts), so the
// sounds are entirely ours and the build needs nothing beyond the standard library.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 22050;

using Samples = std::vector<double>;

Samples silence(double seconds)
{
    return Samples(static_cast<std::size_t>(seconds * sampleRate), 0.0);
}

// A sine whose pitch glides from one frequency to another, with an exponential decay (time constant in
// seconds) and a 2 ms attack so that no clip starts with a step.
void addTone(Samples& out, double start, double seconds, double fromHz, double toHz, double level,
             double decay)
{
    const auto first = static_cast<std::size_t>(start * sampleRate);
    const auto count = static_cast<std::size_t>(seconds * sampleRate);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double hz = fromHz + (toHz - fromHz) * (t / seconds);
        phase += 2 * std::numbers::pi * hz / sampleRate;
        const double attack = std::min(1.0, t / 0.002);
        out[first + i] += level * attack * std::exp(-t / decay) * std::sin(phase);
    }
}

// A burst of noise through a one-pole low-pass (brightness 0..1, 1 = unfiltered), decaying quickly.
void addNoiseBurst(Samples& out, double start, double seconds, double brightness, double level, double decay,
                   std::uint32_t seed)
{
    const auto first = static_cast<std::size_t>(start * sampleRate);
    const auto count = static_cast<std::size_t>(seconds * sampleRate);
    double filtered = 0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        seed = seed * 1664525u + 1013904223u; // a fixed generator keeps the build reproducible
        const double white = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        filtered += brightness * (white - filtered);
        const double t = static_cast<double>(i) / sampleRate;
        out[first + i] += level * std::exp(-t / decay) * filtered;
    }
}

struct Tone
{
    double start, seconds, fromHz, toHz, level, decay;
};

struct NoiseBurst
{
    double start, seconds, brightness, level, decay;
    std::uint32_t seed;
};

struct Recipe
{
    const char* name;
    double seconds;
    std::vector<Tone> tones;
    std::vector<NoiseBurst> bursts;
};

// Eight dry ticks, each a little softer than the one before.
std::vector<NoiseBurst> rattleTicks()
{
    std::vector<NoiseBurst> ticks;
    for (int tick = 0; tick < 8; ++tick)
        ticks.push_back(
            {tick * 0.03, 0.03, 0.45, 0.6 - tick * 0.05, 0.004, 23u + static_cast<unsigned>(tick)});
    return ticks;
}

const std::vector<Recipe>& recipes()
{
    static const std::vector<Recipe> all = {
        {"click", 0.03, {{0, 0.03, 2200, 1800, 0.3, 0.004}}, {{0, 0.03, 0.6, 0.7, 0.003, 7}}},
        {"click2",
         0.08,
         {{0, 0.04, 3200, 3000, 0.3, 0.006}, {0.04, 0.04, 3800, 3600, 0.25, 0.006}},
         {{0, 0.02, 0.8, 0.5, 0.002, 11}, {0.04, 0.02, 0.8, 0.4, 0.002, 13}}},
        {"console", 0.3, {{0, 0.3, 660, 660, 0.35, 0.08}, {0.09, 0.21, 990, 990, 0.3, 0.07}}, {}},
        {"popler", 0.2, {{0, 0.2, 300, 1400, 0.6, 0.05}}, {{0, 0.01, 0.5, 0.3, 0.002, 17}}},
        {"rattle", 0.26, {}, rattleTicks()},
    };
    return all;
}

Samples synthesise(const Recipe& recipe)
{
    Samples out = silence(recipe.seconds);
    for (const Tone& t : recipe.tones)
        addTone(out, t.start, t.seconds, t.fromHz, t.toHz, t.level, t.decay);
    for (const NoiseBurst& b : recipe.bursts)
        addNoiseBurst(out, b.start, b.seconds, b.brightness, b.level, b.decay, b.seed);
    return out;
}

void putLittleEndian(std::ofstream& file, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        file.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool writeWav(const std::filesystem::path& path, const Samples& samples)
{
    std::ofstream file(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    file.write("RIFF", 4);
    putLittleEndian(file, 36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    putLittleEndian(file, 16, 4); // format chunk size
    putLittleEndian(file, 1, 2);  // PCM
    putLittleEndian(file, 1, 2);  // mono
    putLittleEndian(file, sampleRate, 4);
    putLittleEndian(file, sampleRate * 2, 4); // bytes per second
    putLittleEndian(file, 2, 2);              // bytes per frame
    putLittleEndian(file, 16, 2);             // bits per sample
    file.write("data", 4);
    putLittleEndian(file, dataBytes, 4);
    for (const double sample : samples) {
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
        putLittleEndian(file, static_cast<std::uint16_t>(value), 2);
    }
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    for (const Recipe& recipe : recipes()) {
        if (!writeWav(folder / recipe.name, synthesise(recipe))) {
            std::fprintf(stderr, "cannot write %s\n", (folder / recipe.name).c_str());
            return 1;
        }
    }
    return 0;
}
