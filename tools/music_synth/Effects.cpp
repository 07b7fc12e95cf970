#include "Effects.h"

#include <cmath>

#include "Voices.h"

namespace tools::music {

namespace {

// Noise through a low-pass, falling away at `decay` per second.
void Rush(Track& track, double at, double seconds, double cutoff, double decay, double gain, Noise& noise) {
    LowPass filter(cutoff);
    double level = 1;
    const double fall = DecayPerSample(1.0 / decay);
    track.Add(at, seconds, [&, gain] {
        level *= fall;
        return gain * filter(noise.Next()) * level;
    });
}

// A sine gliding from one note to another.
void Glide(Track& track, double at, double seconds, double from, double to, double gain) {
    double phase = 0, attack = 0, level = 1;
    const double attackStep = 1.0 / (0.004 * kSampleRate), fall = DecayPerSample(1.0 / 9.0);
    const double total = seconds * kSampleRate;
    double index = 0;
    track.Add(at, seconds, [&, gain] {
        phase += Frequency(from + (to - from) * index / total) / kSampleRate;
        index += 1;
        attack = std::min(1.0, attack + attackStep);
        level *= fall;
        return gain * Sine(phase) * attack * level;
    });
}

Effect Made(std::string name, double seconds, void (*compose)(Track&, Noise&)) {
    Track track(seconds);
    Noise noise;
    compose(track, noise);
    return {std::move(name), Master(track.samples(), 0.5)};
}

}  // namespace

std::vector<Effect> Effects() {
    return {
        Made("Pickup", 0.4,
             [](Track& t, Noise&) {
                 Pluck(t, 0, 88, 0.6);
                 Pluck(t, 0.06, 93, 0.6);
             }),
        Made("Crown", 0.6,
             [](Track& t, Noise&) {
                 double at = 0;
                 for (double step : {0.0, 4.0, 7.0, 12.0}) {
                     Pluck(t, at, 84 + step, 0.5);
                     at += 0.06;
                 }
             }),
        Made("Box", 0.5,
             [](Track& t, Noise&) {
                 Kick(t, 0, 0.8);
                 Pluck(t, 0.05, 79, 0.4);
             }),
        Made("Explode", 0.9,
             [](Track& t, Noise& n) {
                 Kick(t, 0, 0.9);
                 Rush(t, 0, 0.9, 1800, 5, 0.8, n);
             }),
        Made("Obstacle", 0.3, [](Track& t, Noise& n) { Rush(t, 0, 0.3, 900, 14, 0.5, n); }),
        Made("Checkpoint", 0.8,
             [](Track& t, Noise&) {
                 for (double note : {72.0, 76.0, 79.0}) Pluck(t, 0, note, 0.35);
                 Pluck(t, 0.12, 84, 0.45);
             }),
        Made("Jump", 0.25, [](Track& t, Noise&) { Glide(t, 0, 0.25, 64, 76, 0.7); }),
        Made("Fragile", 0.3,
             [](Track& t, Noise& n) {
                 for (int i = 0; i < 3; ++i) Hat(t, 0.05 * i, 0.8, n);
             }),
    };
}

}  // namespace tools::music
