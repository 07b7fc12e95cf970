/*
 * Synthesizes the drum, bass, chord and lead voices sample by sample, and levels the finished mix.
 * A voice sets up its oscillators, filters, envelopes and decay factors as locals, then hands
 * Track::Add a start time, a length and a callback that returns the next sample. The callbacks
 * capture those locals by reference, so they must be run before the voice function returns, once
 * per sample and in order. The noisy voices draw from the generator the caller passes in.
 */
#include "Voices.h"

namespace tools::music {

namespace {
constexpr int kSineSize = 4096;

// Built once, on first use. The extra last entry closes the cycle, so interpolation from entry
// 4095 still has a right-hand neighbour.
const std::array<double, kSineSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<double, kSineSize + 1> values{};
        for (int i = 0; i <= kSineSize; ++i)
            values[static_cast<size_t>(i)] = std::sin(kTwoPi * i / kSineSize);
        return values;
    }();
    return table;
}

// An attack-decay envelope: a linear rise over `attack` seconds, then a fall
// to 1/e every `decay` seconds, and a linear release over the last
// `release` seconds of `seconds`.
class Envelope {
public:
    // A zero attack gives full level on the first sample and a zero decay holds the level. If the
    // release is longer than the note, it begins at sample 0.
    Envelope(double attack, double decay, double seconds, double release)
        : m_attackStep(attack > 0 ? 1.0 / (attack * kSampleRate) : 1.0),
          m_decay(decay > 0 ? DecayPerSample(decay) : 1.0),
          m_releaseFrom(static_cast<int64_t>(std::max(0.0, seconds - release) * kSampleRate)),
          m_releaseStep(release > 0 ? 1.0 / (release * kSampleRate) : 1.0) {}
    double Next() {
        // The decay waits until the rise is complete, while the release runs on its own sample
        // count and can overlap either. Each call advances the envelope by one sample, so a
        // callback must call it exactly once.
        if (m_rise < 1.0) {
            m_rise = std::min(1.0, m_rise + m_attackStep);
        } else {
            m_level *= m_decay;
        }
        if (m_index++ >= m_releaseFrom) m_tail = std::max(0.0, m_tail - m_releaseStep);
        return m_rise * m_level * m_tail;
    }

private:
    double m_attackStep, m_decay;
    int64_t m_releaseFrom;
    double m_releaseStep;
    double m_rise = 0, m_level = 1, m_tail = 1;
    int64_t m_index = 0;
};

double Seconds(double s) {
    return std::max(0.0, s);
}
}  // namespace

double Frequency(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

// The factor multiplies up to 1/e after seconds * kSampleRate samples. The drums often pass 1.0 /
// rate, so 1.0 / 28.0 means a fall to 37% in about 36 ms.
double DecayPerSample(double seconds) {
    return std::exp(-1.0 / (seconds * kSampleRate));
}

double Sine(double phase) {
    return SineOfCycle(phase - std::floor(phase));
}

// Takes a phase from 0 up to but not including 1; at 1 the right-hand neighbour would lie past the
// end of the table.
double SineOfCycle(double phase) {
    const auto& table = SineTable();
    const double at = phase * kSineSize;
    const auto index = static_cast<size_t>(at);
    const double frac = at - static_cast<double>(index);
    return table[index] + (table[index + 1] - table[index]) * frac;
}

// Scales the peak to 1.1, bends it through tanh and divides by tanh(1.1), so the loudest sample
// lands on `level` and quieter ones are lifted: half the peak comes out at about 0.63 of `level`.
// Silence gets a gain of 0 instead of a division by zero.
std::vector<float> Master(const std::vector<float>& samples, double level) {
    double peak = 0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
    const double gain = peak > 0 ? 1.1 / peak : 0.0;
    std::vector<float> out(samples.size());
    const double ceiling = std::tanh(1.1);
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<float>(level * std::tanh(samples[i] * gain) / ceiling);
    return out;
}

// ---- drums ----

void Kick(Track& track, double at, double gain) {
    // The pitch drops from about 130 Hz towards 46 Hz, and is near 77 Hz after 36 ms. The body
    // fades more slowly, over 133 ms, so the low end outlasts the drop. The click is a plain
    // offset that runs down to 0 in 4 ms.
    double phase = 0, pitch = 84.0, click = 0.5;
    const double pitchFall = DecayPerSample(1.0 / 28.0), bodyFall = DecayPerSample(1.0 / 7.5);
    const double clickStep = 0.5 / (0.004 * kSampleRate);
    double body = 1.0;
    track.Add(at, 0.45, [&, gain] {
        phase += (46.0 + pitch) / kSampleRate;
        pitch *= pitchFall;
        body *= bodyFall;
        const double out = Sine(phase) * body + click;
        click = std::max(0.0, click - clickStep);
        return gain * out;
    });
}

void Snare(Track& track, double at, double gain, Noise& noise) {
    Oscillator tone(185.0);
    double last = 0, rattle = 1, thump = 1;
    // The noise outlasts the 185 Hz tone: 59 ms against 42 ms to fall to 1/e.
    const double rattleFall = DecayPerSample(1.0 / 17.0), thumpFall = DecayPerSample(1.0 / 24.0);
    track.Add(at, 0.25, [&, gain] {
        const double white = noise.Next();
        const double bright = white - last;  // a rough high-pass
        last = white;
        rattle *= rattleFall;
        thump *= thumpFall;
        return gain * (0.55 * bright * rattle + 0.45 * tone.Sin() * thump);
    });
}

void Clap(Track& track, double at, double gain, Noise& noise) {
    // Three quick slaps, then the room's tail, through a band around 1.2 kHz.
    Filter band(0.6);
    band.Set(1200.0);
    int64_t index = 0;
    const auto slap = static_cast<int64_t>(0.011 * kSampleRate);
    double tail = 1;
    const double tailFall = DecayPerSample(0.06), slapFall = DecayPerSample(0.004);
    double burst = 1;
    track.Add(at, 0.3, [&, gain] {
        // The burst restarts at 0, 11 and 22 ms, and with a 4 ms decay each slap is down to about
        // 6% before the next. From 33 ms on the tail takes over from full level.
        if (index < 3 * slap && index % slap == 0) burst = 1;
        burst *= slapFall;
        if (index >= 3 * slap) tail *= tailFall;
        const double level = index < 3 * slap ? burst : tail;
        ++index;
        // The filter has to be fed first; its band output is then read for the same sample.
        band(noise.Next());
        return gain * 1.8 * band.band * level;
    });
}

void Hat(Track& track, double at, double gain, Noise& noise) {
    double last = 0, level = 1;
    // With 1/e every 17 ms the hat is down to about 1.5% when its 70 ms end, so it needs no
    // release.
    const double fall = DecayPerSample(1.0 / 60.0);
    track.Add(at, 0.07, [&, gain] {
        const double white = noise.Next();
        const double bright = white - last;
        last = white;
        level *= fall;
        return gain * bright * level;
    });
}

void OpenHat(Track& track, double at, double gain, Noise& noise) {
    Filter high(0.5);
    high.Set(7000.0);
    // The envelope's length matches the 0.3 s given to Add, so the release reaches silence just as
    // the voice stops. Changing one without the other would cut the sound off or end it early.
    Envelope envelope(0.001, 0.09, 0.3, 0.05);
    track.Add(at, 0.3, [&, gain] {
        high(noise.Next());
        return gain * high.high * envelope.Next();
    });
}

void Crash(Track& track, double at, double gain, Noise& noise) {
    Filter high(0.4);
    high.Set(5000.0);
    Envelope envelope(0.002, 0.55, 1.8, 0.3);
    track.Add(at, 1.8, [&, gain] {
        high(noise.Next());
        // Some of the band output is mixed back in to give the crash more body than the open hat,
        // which uses the high output alone.
        return gain * (high.high + 0.3 * high.band) * envelope.Next();
    });
}

void Pluck(Track& track, double at, double note, double gain) {
    Oscillator osc(Frequency(note));
    double attack = 0, level = 1;
    const double attackStep = 1.0 / (0.003 * kSampleRate), fall = DecayPerSample(1.0 / 14.0);
    track.Add(at, 0.3, [&, gain] {
        // Unlike in Envelope, the decay already runs during the 3 ms rise, so the peak stays
        // slightly below `gain`.
        attack = std::min(1.0, attack + attackStep);
        level *= fall;
        return gain * osc.Triangle() * attack * level;
    });
}

// ---- basses ----

void Bass(Track& track, double at, double seconds, double note, double gain, BassTone tone) {
    seconds = Seconds(seconds);
    const double frequency = Frequency(note);
    // The release is capped at 30% of the note, so a 0.05 s note fades over 15 ms rather than 30.
    // The saw dies away faster than the other two tones, which nearly hold.
    Envelope envelope(0.006, tone == BassTone::Saw ? 0.35 : 2.0, seconds, std::min(0.03, seconds * 0.3));
    switch (tone) {
        case BassTone::Saw: {
            // A plucked, filtered saw: the filter closes as the note goes on.
            Oscillator osc(frequency);
            Filter filter(0.75);
            double sweep = 1.0;
            const double sweepFall = DecayPerSample(0.08);
            track.Add(at, seconds, [&, gain] {
                sweep *= sweepFall;
                // The cutoff starts near 1580 Hz and closes towards 180 Hz; after 80 ms it is at
                // about 695 Hz.
                filter.Set(180.0 + 1400.0 * sweep);
                filter(osc.Saw());
                return gain * filter.low * envelope.Next();
            });
            break;
        }
        case BassTone::Sub: {
            Oscillator osc(frequency), edge(frequency * 2.0);
            track.Add(at, seconds, [&, gain] {
                const double e = envelope.Next();
                // The quiet triangle an octave up adds overtones to the plain sine.
                return gain * (osc.Sin() + 0.18 * edge.Triangle()) * e;
            });
            break;
        }
        // At 55 Hz the two saws lie 0.44 Hz apart, so they drift in and out of step about every
        // 2.3 s, while the sine keeps the fundamental steady.
        case BassTone::Reese: {
            // Two saws a little apart, beating, low-passed, over a sine.
            Oscillator a(frequency * 0.996), b(frequency * 1.004, 0.37), sub(frequency);
            Filter filter(0.6);
            filter.Set(520.0);
            track.Add(at, seconds, [&, gain] {
                filter(0.5 * (a.Saw() + b.Saw()));
                return gain * (0.7 * filter.low + 0.6 * sub.Sin()) * envelope.Next();
            });
            break;
        }
    }
}

// ---- chords ----

void Pad(Track& track, double at, double seconds, const std::array<double, 3>& notes, double gain,
         PadTone tone, double brightness) {
    seconds = Seconds(seconds);
    const double ring = 0.6;
    // The release is as long as the added ring, so the fade begins exactly when the chord's own
    // time is up and overlaps whatever follows. Each Add below must use the same seconds + ring.
    Envelope envelope(0.25, 0, seconds + ring, ring);
    // The chord's oscillators summed, through one filter.
    std::array<Oscillator, 6> oscillators = {
        Oscillator(Frequency(notes[0]) * 0.995, 0.0), Oscillator(Frequency(notes[0]) * 1.005, 0.5),
        Oscillator(Frequency(notes[1]) * 0.995, 0.1), Oscillator(Frequency(notes[1]) * 1.005, 0.6),
        Oscillator(Frequency(notes[2]) * 0.995, 0.2), Oscillator(Frequency(notes[2]) * 1.005, 0.7)};
    Filter filter(0.55);
    // Saw and square share the six oscillators, two per note at 0.5% either side (437.8 and 442.2
    // Hz for 440), and a filter whose cutoff is fixed for the whole chord.
    switch (tone) {
        case PadTone::Saw:
            filter.Set(700.0 + 1500.0 * brightness);
            track.Add(at, seconds + ring, [&, gain] {
                double sum = 0;
                for (auto& osc : oscillators) sum += osc.Saw();
                filter(sum);
                return gain * 0.5 * filter.low * envelope.Next();
            });
            break;
        case PadTone::Square:
            filter.Set(600.0 + 1200.0 * brightness);
            track.Add(at, seconds + ring, [&, gain] {
                // The two oscillators of a note get mirrored pulse widths, 0.4 and 0.6.
                double sum = 0;
                for (size_t i = 0; i < oscillators.size(); ++i)
                    sum += oscillators[i].Square(i % 2 ? 0.6 : 0.4);
                filter(sum);
                return gain * 0.4 * filter.low * envelope.Next();
            });
            break;
        case PadTone::Organ: {
            // Drawbars: each note and its octave as sines, the octave's
            // level by the brightness.
            std::array<Oscillator, 6> bars = {
                Oscillator(Frequency(notes[0])), Oscillator(Frequency(notes[0]) * 2.0),
                Oscillator(Frequency(notes[1])), Oscillator(Frequency(notes[1]) * 2.0),
                Oscillator(Frequency(notes[2])), Oscillator(Frequency(notes[2]) * 2.0)};
            const double octave = 0.3 + 0.4 * brightness;
            track.Add(at, seconds + ring, [&, gain, octave] {
                double sum = 0;
                // Even entries hold the notes and odd ones their octaves, hence the step of two.
                for (size_t i = 0; i < bars.size(); i += 2) sum += bars[i].Sin() + octave * bars[i + 1].Sin();
                return gain * sum * envelope.Next();
            });
            break;
        }
    }
}

void Stab(Track& track, double at, double seconds, const std::array<double, 3>& notes, double gain,
          double brightness) {
    seconds = Seconds(seconds);
    // Each note gets its own oscillators, filter and envelope and is added to the track
    // separately, all at the same start.
    for (size_t n = 0; n < notes.size(); ++n) {
        Oscillator a(Frequency(notes[n]) * 0.997, 0.3 * static_cast<double>(n)),
            b(Frequency(notes[n]) * 1.003);
        Filter filter(0.7);
        Envelope envelope(0.002, 0.12, seconds, std::min(0.02, seconds * 0.5));
        double sweep = 1.0;
        const double sweepFall = DecayPerSample(0.05);
        track.Add(at, seconds, [&, gain, brightness] {
            sweep *= sweepFall;
            // At brightness 0.5 the cutoff falls from about 2700 Hz towards 500 Hz and passes 1309
            // Hz after 50 ms, which makes the strike bright and the rest dull.
            filter.Set(500.0 + (1200.0 + 2000.0 * brightness) * sweep);
            filter(a.Saw() + b.Saw());
            return gain * 0.5 * filter.low * envelope.Next();
        });
    }
}

// ---- leads ----

void Lead(Track& track, double at, double seconds, double note, double gain, LeadTone tone, double brightness,
          Noise& noise) {
    seconds = Seconds(seconds);
    const double frequency = Frequency(note);
    // Notes shorter than 0.15 s get a shorter release: 0.1 s fades over 40 ms, so the attack still
    // has room.
    const double release = std::min(0.06, seconds * 0.4);
    switch (tone) {
        case LeadTone::Square: {
            Oscillator osc(frequency);
            Filter filter(0.6);
            filter.Set(1500.0 + 2000.0 * brightness);
            Envelope envelope(0.005, 0.8, seconds, release);
            track.Add(at, seconds, [&, gain] {
                filter(osc.Square(0.5));
                return gain * 0.6 * filter.low * envelope.Next();
            });
            break;
        }
        case LeadTone::Saw: {
            Oscillator a(frequency), b(frequency * 1.006, 0.4);
            Filter filter(0.7);
            Envelope envelope(0.008, 1.2, seconds, release);
            double sweep = 1.0;
            const double sweepFall = DecayPerSample(0.15);
            track.Add(at, seconds, [&, gain, brightness] {
                sweep *= sweepFall;
                // The sweep closes only part of the way: at brightness 0.5 the cutoff goes from
                // about 2700 Hz down to 1620 Hz, so a long note keeps some edge.
                filter.Set(900.0 + (900.0 + 1800.0 * brightness) * (0.4 + 0.6 * sweep));
                filter(a.Saw() + b.Saw());
                return gain * 0.4 * filter.low * envelope.Next();
            });
            break;
        }
        case LeadTone::Bell: {
            // Two-operator FM: a modulator at twice the note whose depth dies
            // away faster than the note, from a bright strike to a soft tone.
            Oscillator modulator(frequency * 2.0);
            double depth = 2.0 + 2.0 * brightness;
            const double depthFall = DecayPerSample(0.18);
            // The extra 0.3 s is all release, so the bell rings on past its written end.
            Envelope envelope(0.002, 0.7, seconds + 0.3, 0.3);
            double phase = 0;
            const double step = frequency / kSampleRate;
            track.Add(at, seconds + 0.3, [&, gain] {
                depth *= depthFall;
                phase += step;
                if (phase >= 1.0) phase -= 1.0;
                // The depth is in radians and Sine counts cycles, hence the division: a depth of 3
                // shifts the phase by up to 0.48 of a cycle.
                const double mod = depth * modulator.Sin() / kTwoPi;
                return gain * Sine(phase + mod) * envelope.Next();
            });
            break;
        }
        case LeadTone::Flute: {
            // A sine with a breath of noise and a vibrato that grows in.
            Oscillator vibrato(5.2);
            LowPass breath(2500.0);
            Envelope envelope(0.04, 0, seconds, release);
            double phase = 0, depth = 0;
            const double step = frequency / kSampleRate, depthStep = 0.004 / (0.3 * kSampleRate);
            track.Add(at, seconds, [&, gain, brightness] {
                // The vibrato grows to 0.4% of the pitch, about 7 cents, over the first 0.3 s, so
                // short notes stay nearly straight.
                depth = std::min(0.004, depth + depthStep);
                phase += step * (1.0 + depth * vibrato.Sin());
                // Wrapping by a whole cycle moves the octave at 2 * phase by two whole cycles, so
                // neither sine jumps.
                if (phase >= 1.0) phase -= 1.0;
                const double air = breath(noise.Next()) * 0.08 * brightness;
                return gain * 0.9 * (Sine(phase) + 0.15 * Sine(2.0 * phase) + air) * envelope.Next();
            });
            break;
        }
        case LeadTone::String: {
            // A plucked string: a burst of noise circling a delay one period
            // long, softened a little on every pass.
            const auto period =
                std::max<size_t>(2, static_cast<size_t>(std::lround(kSampleRate / frequency)));
            // The period is rounded to whole samples, which sets the pitch, and is at least 2 so
            // that each sample has a different neighbour to be averaged with.
            std::vector<double> line(period);
            for (double& v : line) v = noise.Next();
            size_t index = 0;
            // Must stay below 0.5, as each pass scales the sum of two samples by it: 0.496 keeps
            // 99.2% of a steady level. A brighter string loses less per pass and rings longer.
            const double damping = 0.496 + 0.0035 * brightness;
            Envelope envelope(0.0, 0, seconds + 0.2, 0.2);
            track.Add(at, seconds + 0.2, [&, gain] {
                const size_t next = index + 1 == period ? 0 : index + 1;
                const double out = line[index];
                // Averaging neighbours wears down the high partials first, so the noise settles
                // into a tone. The envelope has no decay of its own and only fades the last 0.2 s.
                line[index] = damping * (line[index] + line[next]);
                index = next;
                return gain * 0.9 * out * envelope.Next();
            });
            break;
        }
        case LeadTone::Organ: {
            Oscillator a(frequency), b(frequency * 2.0), c(frequency * 4.0);
            Envelope envelope(0.01, 0, seconds, release);
            track.Add(at, seconds, [&, gain, brightness] {
                // Brightness scales only the top sine, two octaves up; the note and its octave
                // keep their balance.
                return gain * 0.55 * (a.Sin() + 0.6 * b.Sin() + 0.3 * brightness * c.Sin()) * envelope.Next();
            });
            break;
        }
    }
}

}  // namespace tools::music
