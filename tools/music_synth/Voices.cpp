#include "Voices.h"

namespace tools::music {

double Frequency(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

std::vector<float> Master(const std::vector<double>& samples, double level) {
    double peak = 0;
    for (double s : samples) peak = std::max(peak, std::abs(s));
    const double gain = peak > 0 ? 1.1 / peak : 0.0;
    std::vector<float> out(samples.size());
    const double ceiling = std::tanh(1.1);
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<float>(level * std::tanh(samples[i] * gain) / ceiling);
    return out;
}

void Kick(Track& track, double at, double gain) {
    double phase = 0;
    track.Add(at, 0.45, [&, gain](double t) {
        const double pitch = 46.0 + 84.0 * std::exp(-t * 28.0);
        phase += kTwoPi * pitch / kSampleRate;
        const double click = t < 0.004 ? (1.0 - t / 0.004) * 0.5 : 0.0;
        return gain * (std::sin(phase) * std::exp(-t * 7.5) + click);
    });
}

void Snare(Track& track, double at, double gain, Noise& noise) {
    double phase = 0;
    double last = 0;
    track.Add(at, 0.25, [&, gain](double t) {
        phase += kTwoPi * 185.0 / kSampleRate;
        const double white = noise.Next();
        const double bright = white - last;  // a rough high-pass
        last = white;
        return gain * (0.55 * bright * std::exp(-t * 17.0) + 0.45 * std::sin(phase) * std::exp(-t * 24.0));
    });
}

void Hat(Track& track, double at, double gain, Noise& noise) {
    double last = 0;
    track.Add(at, 0.07, [&, gain](double t) {
        const double white = noise.Next();
        const double bright = white - last;
        last = white;
        return gain * bright * std::exp(-t * 60.0);
    });
}

void Bass(Track& track, double at, double seconds, double note, double gain) {
    double phase = 0;
    LowPass filter(420.0);
    const double step = Frequency(note) / kSampleRate;
    track.Add(at, seconds, [&, gain, seconds](double t) {
        phase += step;
        phase -= std::floor(phase);
        const double saw = 2.0 * phase - 1.0;
        const double attack = std::min(1.0, t / 0.01);
        const double release = std::min(1.0, (seconds - t) / 0.03);
        return gain * filter(saw) * attack * release * std::exp(-t * 3.0);
    });
}

void Pad(Track& track, double at, double seconds, const std::array<double, 3>& notes, double gain) {
    for (double note : notes) {
        for (double detune : {-0.09, 0.09}) {
            double phase = 0;
            LowPass filter(900.0);
            const double step = Frequency(note + detune) / kSampleRate;
            track.Add(at, seconds + 0.6, [&, gain, seconds](double t) {
                phase += step;
                phase -= std::floor(phase);
                const double saw = 2.0 * phase - 1.0;
                const double attack = std::min(1.0, t / 0.25);
                const double release = t < seconds ? 1.0 : std::max(0.0, 1.0 - (t - seconds) / 0.6);
                return gain * filter(saw) * attack * release;
            });
        }
    }
}

void Pluck(Track& track, double at, double note, double gain) {
    double phase = 0;
    const double step = Frequency(note) / kSampleRate;
    track.Add(at, 0.3, [&, gain](double t) {
        phase += step;
        phase -= std::floor(phase);
        const double triangle = 4.0 * std::abs(phase - 0.5) - 1.0;
        return gain * triangle * std::min(1.0, t / 0.003) * std::exp(-t * 14.0);
    });
}

}  // namespace tools::music
