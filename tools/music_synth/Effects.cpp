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
        // The ball's own: a shield taking a hit rings and shimmers.
        Made("Shield", 0.7,
             [](Track& t, Noise& n) {
                 Glide(t, 0, 0.5, 91, 79, 0.45);
                 Pluck(t, 0, 96, 0.35);
                 Rush(t, 0, 0.5, 5000, 8, 0.25, n);
             }),
        // A super jump soars: a long rising sweep over a thump.
        Made("SuperJump", 0.6,
             [](Track& t, Noise& n) {
                 Kick(t, 0, 0.5);
                 Glide(t, 0, 0.55, 60, 84, 0.6);
                 Rush(t, 0.05, 0.4, 3000, 6, 0.2, n);
             }),
        // Each of the successive jumps: a quick spring up.
        Made("SuccessiveJump", 0.3, [](Track& t, Noise&) { Glide(t, 0, 0.22, 70, 82, 0.6); }),
        // A speed-up whooshes upward, a slow-down sinks.
        Made("Accelerate", 0.6,
             [](Track& t, Noise& n) {
                 Glide(t, 0, 0.5, 62, 86, 0.45);
                 Rush(t, 0, 0.55, 2500, 3, 0.35, n);
             }),
        Made("Deceleration", 0.6,
             [](Track& t, Noise& n) {
                 Glide(t, 0, 0.5, 80, 56, 0.45);
                 Rush(t, 0, 0.5, 900, 4, 0.35, n);
             }),
        // A teleport: two shimmering notes a fifth apart and a breath.
        Made("Teleport", 0.6,
             [](Track& t, Noise& n) {
                 Pluck(t, 0, 88, 0.4);
                 Pluck(t, 0.08, 95, 0.4);
                 Glide(t, 0, 0.4, 100, 76, 0.25);
                 Rush(t, 0, 0.4, 6000, 7, 0.15, n);
             }),
        // The levitate chosen (a soft chord rising) and set off under the
        // ball (a hum that lifts).
        Made("FloatingUse", 0.7,
             [](Track& t, Noise&) {
                 double at = 0;
                 for (double note : {67.0, 71.0, 74.0, 79.0}) {
                     Pluck(t, at, note, 0.35);
                     at += 0.07;
                 }
             }),
        Made("FloatingTrigger", 0.8,
             [](Track& t, Noise& n) {
                 Glide(t, 0, 0.7, 55, 67, 0.5);
                 Glide(t, 0, 0.7, 62, 74, 0.3);
                 Rush(t, 0, 0.6, 1200, 3, 0.2, n);
             }),
        // A pendulum's blade striking the track: a heavy thud and a clang.
        Made("Pendulum", 0.6,
             [](Track& t, Noise& n) {
                 Kick(t, 0, 0.9);
                 Pluck(t, 0.01, 62, 0.4);
                 Pluck(t, 0.01, 69, 0.25);
                 Rush(t, 0, 0.35, 2200, 10, 0.45, n);
             }),
    };
}

}  // namespace tools::music
