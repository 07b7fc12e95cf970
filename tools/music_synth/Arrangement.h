#pragma once
// How a world's track is played, chosen from its score and design data:
//  - the tempo is the world's own: two beats of the music to every beat of
//    the design (BeatLength rows at the ball's speed), so that every beat of
//    the design is a beat of the bar, where the obstacles strike;
//  - the style (the grooves of the drums and the bass, how the chords are
//    played) follows that tempo: house below 140 beats a minute, trance to
//    160, breakbeat to 178, drum and bass above;
//  - the key's root follows the world's number round the circle of fifths,
//    its mode the beat length (5 rows Dorian, 6 minor, 7 major);
//  - each section (one per theme) has its own instrument colour (lead and
//    pad), its chord progression and its melody, a motif drawn from a
//    source seeded by the world and the theme, so a theme that comes back
//    brings its tune back, and the same world always gives the same track.

#include <array>
#include <string>
#include <vector>

#include "Score.h"
#include "Voices.h"

namespace tools::music {

// Sixteenth notes of the music in one beat of the design (two beats of the
// music), and in a bar of the score (kBeatsPerBar beats of the design).
inline constexpr int kStepsPerBeat = 8;
inline constexpr int kStepsPerBar = kStepsPerBeat * kBeatsPerBar;

enum class Groove { House, Trance, Breaks, DrumAndBass };

struct Style {
    Groove groove;
    const char* name;
    // Sixteen steps a pattern (two beats of the design): 'X' an accent,
    // 'x' a hit, 'o' the bass an octave up, anything else a rest.
    const char* kick;
    const char* snare;
    const char* clap;
    const char* hat;
    const char* openHat;
    const char* bass;
    const char* stab;  // chord hits, or none: the chords are held
    BassTone bassTone;
    int chordBeats;  // beats of the design each chord lasts
    bool arpeggio;   // sixteenth notes over the chord
    bool duck;       // the music dips under every kick
    // Melody rhythms, 32 steps each: 'x' a note, '-' held, else a rest.
    std::vector<const char*> rhythms;
};

struct Colour {
    const char* name;
    LeadTone lead;
    PadTone pad;
    double brightness;  // 0..1, the filters' openness
    int leadOctave;     // octaves above the pad's register
};

struct Note {
    int step;     // from the bar's start
    int length;   // steps
    int degree;   // of the scale, 0 the key's root in the lead's octave
    bool strong;  // on a beat of the music: taken to the nearest chord tone
};

struct SectionPlan {
    int firstBeat = 0;
    int themeNumber = 0;
    const Colour* colour = nullptr;
    std::array<int, 4> progression{};  // chords by scale degree
    std::vector<Note> motif;           // one bar of the score
    std::vector<Note> answer;          // the motif's second half changed
};

struct Arrangement {
    int key = 0;                 // MIDI note of the key's root, the bass's octave
    std::array<int, 7> scale{};  // semitones of the mode's degrees
    const char* mode = "";
    const Style* style = nullptr;
    double tempo = 0;  // beats of the music a minute, at the start
    std::vector<SectionPlan> sections;
};

Arrangement ArrangementOf(const Score& score);

// Semitones above the key's root of a scale degree (any whole number).
int Semitones(const Arrangement& arrangement, int degree);

}  // namespace tools::music
