/*
 * Renders a score into one mono track of samples and packs samples into a 16-bit WAV. Render has
 * the score arranged, then a Performer places drums, bass, chords and tune on three tracks of
 * equal length, with beats turned into seconds through the score. A fourth buffer of the same
 * length holds the gain by which each kick pushes the tonal sound down. Mix joins them all with an
 * echo and a room, so it must come after everything that plays.
 */
#include "Render.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Arrangement.h"
#include "Voices.h"

namespace tools::music {

namespace {

// A small room: four damped combs side by side, then two all-passes in a
// row (the classic Schroeder design), mono.
class Room {
public:
    Room() {
        for (size_t i = 0; i < m_combs.size(); ++i) m_combs[i].line.assign(kCombLengths[i], 0.0);
        for (size_t i = 0; i < m_passes.size(); ++i) m_passes[i].line.assign(kPassLengths[i], 0.0);
    }
    // Takes one sample and returns the reverberation alone, without the dry sound. All delay lines
    // move on by one with each call, so it must be called once per sample, in order.
    double operator()(double x) {
        double wet = 0;
        for (auto& comb : m_combs) {
            double& slot = comb.line[comb.index];
            const double out = slot;
            // The feedback runs through a one-pole low-pass, so high tones die sooner than low
            // ones. With the factor of 0.8 below, the loop gain stays under 1 and the tail fades.
            comb.damped += 0.3 * (out - comb.damped);
            slot = x + 0.8 * comb.damped;
            if (++comb.index == comb.line.size()) comb.index = 0;
            wet += out;
        }
        wet *= 0.25;
        for (auto& pass : m_passes) {
            double& slot = pass.line[pass.index];
            const double delayed = slot;
            slot = wet + 0.5 * delayed;
            // This reads the slot after it was rewritten, while the delayed value was saved
            // before; the all-pass needs the new one here and the old one there.
            wet = delayed - 0.5 * slot;
            if (++pass.index == pass.line.size()) pass.index = 0;
        }
        return wet;
    }

private:
    // Delays in samples. They differ so that the echoes of the combs do not fall together.
    static constexpr std::array<size_t, 4> kCombLengths = {810, 862, 927, 984};
    static constexpr std::array<size_t, 2> kPassLengths = {404, 320};
    struct Line {
        std::vector<double> line;
        size_t index = 0;
        double damped = 0;
    };
    std::array<Line, 4> m_combs;
    std::array<Line, 2> m_passes;
};

// Takes the last section that starts at or before the beat, so the sections must be in rising
// order. A beat before them all gets the first.
size_t SectionOf(const Arrangement& arrangement, int beat) {
    size_t index = 0;
    for (size_t i = 0; i < arrangement.sections.size(); ++i)
        if (arrangement.sections[i].firstBeat <= beat) index = i;
    return index;
}

// The chord's degrees, root first.
std::array<int, 3> ChordDegrees(int root) {
    // Every second degree of the scale, a triad. Degrees may pass 6, as Semitones carries them
    // into the next octave.
    return {root, root + 2, root + 4};
}

// The chord's notes within one octave from `low`, closely voiced.
std::array<double, 3> Voicing(const Arrangement& arrangement, int root, int low) {
    // Each tone is moved by octaves into the range from low up to, but not including, low + 12.
    // With key 28 in minor, root 0 and low 54, the notes 28, 31 and 35 become 64, 55 and 59,
    // sorted to 55, 59, 64. The arpeggio relies on that rising order.
    std::array<double, 3> notes{};
    const auto degrees = ChordDegrees(root);
    for (size_t i = 0; i < degrees.size(); ++i) {
        int note = arrangement.key + Semitones(arrangement, degrees[i]);
        while (note < low) note += 12;
        while (note >= low + 12) note -= 12;
        notes[i] = note;
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

// The tone of the chord nearest to a scale degree.
int NearestChordTone(int degree, int root) {
    // The search widens from the degree itself and tries the lower side first: over root 0, degree
    // 3 goes to 2, not 4, and degree 6 goes up to 7. No degree is more than one step from a chord
    // tone, so the loop always finds one.
    for (int distance = 0; distance < 7; ++distance)
        for (int candidate : {degree - distance, degree + distance}) {
            // The second modulo brings negative differences into 0 to 6.
            const int relative = ((candidate - root) % 7 + 7) % 7;
            if (relative == 0 || relative == 2 || relative == 4) return candidate;
        }
    return degree;
}

// A null pattern has no hits, which is how a style leaves an instrument out. The step must lie
// within the pattern.
bool Hit(const char* pattern, int step) {
    return pattern && (pattern[step] == 'x' || pattern[step] == 'X' || pattern[step] == 'o');
}

// Steps from `step` to the pattern's next hit, round the pattern.
int StepsToNextHit(const char* pattern, int step) {
    // Runs to 16 so that a pattern with a single hit finds itself again, a full round later. In
    // "x.........x....." step 0 gives 10 and step 10 gives 6.
    for (int d = 1; d <= 16; ++d)
        if (Hit(pattern, (step + d) % 16)) return d;
    return 16;
}

class Performer {
public:
    // Keeps references to the score and the arrangement, so both must outlive the performer. The
    // gain buffer takes its size from the drum track, which therefore has to be declared before
    // it. The melody's end is the goal's bar rounded up: with four beats to a bar, a goal at beat
    // 9 gives 12.
    Performer(const Score& score, const Arrangement& arrangement)
        : m_score(score),
          m_arrangement(arrangement),
          m_style(*arrangement.style),
          m_drums(score.length),
          m_music(score.length),
          m_lead(score.length),
          m_duck(m_drums.samples().size(), 1.0f),
          m_lastBeat(static_cast<int>(score.beats.size()) - 1),
          m_melodyEnd((score.goalBeat / kBeatsPerBar + 1) * kBeatsPerBar) {}

    std::vector<float> Play() {
        // Two beats at a time, because the sixteen-step patterns span two beats. All the parts
        // share one noise source, so changing the order of these calls can change how the track
        // sounds.
        for (int beat = 0; beat < m_lastBeat; beat += 2) PlayBar(beat);
        PlayChords();
        PlayMelody();
        PlayEnding();
        return Mix();
    }

private:
    double At(double beat) const { return m_score.TimeOfBeat(beat); }
    // Takes the difference of two times instead of multiplying by a fixed step, so lengths follow
    // the score's beat times where the tempo changes.
    double Span(double beat, double steps) const { return At(beat + steps / kStepsPerBeat) - At(beat); }
    const SectionPlan& Section(int beat) const {
        return m_arrangement.sections[SectionOf(m_arrangement, beat)];
    }

    // The chord's root degree at a beat: chords change every chordBeats
    // beats, counted from the section's start.
    int ChordAt(double beat) const {
        const SectionPlan& section = Section(static_cast<int>(beat));
        const int into = static_cast<int>(beat) - section.firstBeat;
        // With chords of 2 beats, beat 9 of a section gives 9 / 2 = 4, back at the first chord.
        // The beat must not lie before its section's start, as a negative count could index
        // outside the progression.
        return section.progression[static_cast<size_t>((into / m_style.chordBeats) % 4)];
    }

    // Two beats of the design: the drums, the bass, the stabs and the
    // arpeggio, step by step.
    void PlayBar(int firstBeat) {
        // True when a section starts right after these two beats; the second of them then gets a
        // snare roll, growing from 0.12 to 0.40.
        const bool fill = IsBeforeSectionChange(firstBeat + 1);
        for (int step = 0; step < 16; ++step) {
            const double beat = firstBeat + static_cast<double>(step) / kStepsPerBeat;
            // The last beat belongs to PlayEnding, so the pattern is cut off there.
            if (beat >= m_lastBeat) return;
            const double now = At(beat);
            const auto index = static_cast<size_t>(step);
            if (Hit(m_style.kick, step)) {
                Kick(m_drums, now, m_style.kick[index] == 'X' ? 0.9 : 0.8);
                if (m_style.duck) Duck(now);
            }
            if (Hit(m_style.snare, step)) Snare(m_drums, now, 0.5, m_noise);
            if (Hit(m_style.clap, step)) Clap(m_drums, now, 0.45, m_noise);
            if (Hit(m_style.hat, step)) Hat(m_drums, now, step % 2 == 0 ? 0.2 : 0.13, m_noise);
            if (Hit(m_style.openHat, step)) OpenHat(m_drums, now, 0.16, m_noise);
            if (fill && step >= 8) Snare(m_drums, now, 0.12 + 0.04 * (step - 8), m_noise);

            const int root = ChordAt(beat);
            const int bassNote = m_arrangement.key + 12 + Semitones(m_arrangement, root % 7) - 12;
            if (Hit(m_style.bass, step)) {
                // The bass lasts until its next hit, less a tenth, so that repeated notes stay
                // apart.
                const int steps = StepsToNextHit(m_style.bass, step);
                const double note = m_style.bass[index] == 'o' ? bassNote + 12 : bassNote;
                Bass(m_music, now, Span(beat, steps) * 0.9, note, 0.34, m_style.bassTone);
            }
            const double brightness = Section(static_cast<int>(beat)).colour->brightness;
            if (Hit(m_style.stab, step))
                Stab(m_music, now, Span(beat, 1.5), Voicing(m_arrangement, root, m_arrangement.key + 28),
                     0.07, brightness);
            if (m_style.arpeggio) {
                const auto notes = Voicing(m_arrangement, root, m_arrangement.key + 40);
                constexpr std::array<int, 4> kOrder = {0, 1, 2, 1};
                // The second and fourth group of four steps play an octave higher.
                const double up = (step / 4) % 2 == 1 ? 12.0 : 0.0;
                Pluck(m_music, now, notes[static_cast<size_t>(kOrder[index % 4])] + up, 0.06);
            }
        }
    }

    bool IsBeforeSectionChange(int beat) const {
        for (const auto& section : m_arrangement.sections)
            if (section.firstBeat > 0 && section.firstBeat == beat + 1) return true;
        return false;
    }

    // The music gives way to the kick for a moment.
    void Duck(double now) {
        auto& samples = m_duck;
        const auto first = static_cast<size_t>(now * kSampleRate);
        const auto count = static_cast<size_t>(0.25 * kSampleRate);
        double depth = 0.45;
        const double fall = DecayPerSample(0.08);
        for (size_t i = first; i < std::min(samples.size(), first + count); ++i) {
            // The minimum keeps the deeper dip where two kicks overlap. The gain drops to 0.55 at
            // the kick and climbs back towards 1.
            samples[i] = std::min(samples[i], static_cast<float>(1.0 - depth));
            depth *= fall;
        }
    }

    // The held chords, in each section's pad, and a crash where a section
    // begins.
    void PlayChords() {
        for (int beat = 0; beat < m_lastBeat; beat += m_style.chordBeats) {
            const SectionPlan& section = Section(beat);
            // The jump at the end of this loop makes it land on each section's start, and this
            // test depends on that. The opening of the track gets no crash.
            if (beat == section.firstBeat && beat > 0) Crash(m_drums, At(beat), 0.2, m_noise);
            const int end = std::min({beat + m_style.chordBeats, m_lastBeat, NextSectionBeat(beat)});
            const int root = ChordAt(beat);
            Pad(m_music, At(beat), At(end) - At(beat), Voicing(m_arrangement, root, m_arrangement.key + 26),
                0.055, section.colour->pad, section.colour->brightness);
            // A section that starts between chords takes its chord at once.
            if (end < beat + m_style.chordBeats && end < m_lastBeat) beat = end - m_style.chordBeats;
        }
    }

    int NextSectionBeat(int beat) const {
        for (const auto& section : m_arrangement.sections)
            if (section.firstBeat > beat) return section.firstBeat;
        return m_lastBeat;
    }

    // The sections' tunes: the motif and its answer in turn, from the third
    // bar of the track to the bar of the goal.
    void PlayMelody() {
        for (int bar = 2; bar * kBeatsPerBar < m_melodyEnd; ++bar) {
            const int first = bar * kBeatsPerBar;
            const SectionPlan& section = Section(first);
            // Bars are counted from the section's start, so each section opens with its motif,
            // even when it begins inside a bar.
            const int inSection = (first - section.firstBeat) / kBeatsPerBar;
            const auto& notes = inSection % 2 == 0 ? section.motif : section.answer;
            for (const Note& note : notes) {
                const double beat = first + static_cast<double>(note.step) / kStepsPerBeat;
                // The notes are in rising order of step, so the rest of the bar can be dropped
                // with the first one that is too late.
                if (beat >= m_melodyEnd || beat >= m_lastBeat) break;
                // A note never rings into the next section, whose colour differs.
                if (&Section(static_cast<int>(beat)) != &section) break;
                // Only strong notes are bent to the chord; the others keep the drawn degree and
                // pass between its tones.
                const int degree = note.strong ? NearestChordTone(note.degree, ChordAt(beat)) : note.degree;
                const double midi = m_arrangement.key + 36 + 12 * section.colour->leadOctave +
                                    Semitones(m_arrangement, degree);
                Lead(m_lead, At(beat), Span(beat, note.length) * 0.92, midi, 0.2, section.colour->lead,
                     section.colour->brightness, m_noise);
            }
        }
    }

    // The last beat: the key's chord, left to ring out.
    void PlayEnding() {
        // Needs at least one beat and one section, which Render has checked. The chord is built on
        // degree 0 whatever the progression had reached, and the bass outlasts the pad by 0.4
        // seconds.
        const double now = m_score.beats.back();
        Kick(m_drums, now, 0.9);
        Crash(m_drums, now, 0.25, m_noise);
        const SectionPlan& section = m_arrangement.sections.back();
        Pad(m_music, now, kReleaseSeconds - 0.8, Voicing(m_arrangement, 0, m_arrangement.key + 26), 0.06,
            section.colour->pad, section.colour->brightness);
        Bass(m_music, now, kReleaseSeconds - 0.4, m_arrangement.key + 12, 0.35, BassTone::Sub);
    }

    std::vector<float> Mix() {
        auto& drums = m_drums.samples();
        const auto& music = m_music.samples();
        auto& lead = m_lead.samples();
        // The lead's echo, three sixteenths later, fading.
        const double step =
            (m_score.beats.size() > 1 ? m_score.beats[1] - m_score.beats[0] : 0.5) / kStepsPerBeat;
        // Based on the opening tempo for the whole track: a beat of 0.8 seconds gives steps of 0.1
        // and an echo after 0.3 seconds. At least 1, since a delay of 0 would make the echo read
        // itself.
        const auto delay = std::max<size_t>(1, static_cast<size_t>(3.0 * step * kSampleRate));
        std::vector<float> echo(lead.size(), 0.0f);
        // Each echo feeds the next at 0.35, so the repeats go 1, 0.35, 0.12. This needs the
        // samples in rising order.
        for (size_t i = delay; i < lead.size(); ++i) echo[i] = lead[i - delay] + 0.35f * echo[i - delay];
        Room room;
        for (size_t i = 0; i < drums.size(); ++i) {
            // The dip covers the echo as well as the chords and the lead, but not the drums, which
            // are mixed in place as the output.
            const double tonal = m_duck[i] * (music[i] + lead[i] + 0.3 * echo[i]);
            drums[i] += static_cast<float>(tonal + 0.35 * room(0.3 * tonal + 0.05 * drums[i]));
        }
        return Master(drums, 0.62);
    }

    const Score& m_score;
    const Arrangement& m_arrangement;
    const Style& m_style;
    Track m_drums, m_music, m_lead;
    std::vector<float> m_duck;
    Noise m_noise;
    int m_lastBeat;
    int m_melodyEnd;
};

}  // namespace

std::vector<float> Render(const Score& score) {
    // Without beats or sections there is nothing to arrange, and the performer would read the back
    // of an empty list. The result is silence of the same length as a played track.
    if (score.beats.empty() || score.sections.empty())
        return std::vector<float>(Track(score.length).samples().size());
    const Arrangement arrangement = ArrangementOf(score);
    return Performer(score, arrangement).Play();
}

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate) {
    std::vector<uint8_t> bytes;
    auto put = [&](uint32_t value, int size) {
        // Lowest byte first, as WAV requires, whatever the machine's own byte order.
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    auto tag = [&](const char* name) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(name[i]));
    };
    // The header holds 32-bit sizes, so the samples must take less than 4 GB.
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: of the 44-byte header 36 remain. Three
    // samples give 42 in a file of 50 bytes.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<uint32_t>(sampleRate), 4);
    // Bytes per second, then bytes per sample frame and bits per sample; all three have to change
    // together with the sample format.
    put(static_cast<uint32_t>(sampleRate * 2), 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    bytes.reserve(bytes.size() + dataBytes);
    for (float sample : samples) {
        const double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
        // Clamping first keeps loud samples from wrapping round: 1.0 becomes 32767 and -1.0
        // becomes -32767. The cast extends the sign to 32 bits, and writing the low two bytes
        // gives the 16-bit value back.
        put(static_cast<uint32_t>(static_cast<int16_t>(std::lround(clamped * 32767.0))), 2);
    }
    return bytes;
}

}  // namespace tools::music
