#include "Arrangement.h"

#include <cmath>

namespace tools::music {

namespace {

// The grooves, slowest first. Each pattern covers two beats of the design;
// the kick always strikes on both, so every beat the design counts is heard.
const std::array<Style, 4>& Styles() {
    static const std::array<Style, 4> styles = {{
        {Groove::House,
         "house",
         // kick, snare, clap, closed hat, open hat, bass, stab
         "X...x...X...x...",
         "................",
         "....x.......x...",
         "x.x.x.x.x.x.x.x.",
         "..x...x...x...x.",
         "..x...o...x...o.",
         "x..x..x...x..x..",
         BassTone::Saw,
         2,
         false,
         true,
         {"x--x--x-x--x--x-x-------x-x-x-x-", "x-x---x-x-x---x-x--x--x-x-------",
          "x--x--x---x-x---x--x--x---x-x---"}},
        {Groove::Trance,
         "trance",
         "X...x...X...x...",
         "................",
         "....x.......x...",
         "xxxxxxxxxxxxxxxx",
         "..x...x...x...x.",
         ".xxx.xxx.xxx.xxx",
         nullptr,
         BassTone::Saw,
         4,
         true,
         true,
         {"x---x---x-x-x---x---x---x-------", "x-----x-x-----x-x---x---x---x---",
          "x-x-x---x-x-x---x-x-x---x---x---"}},
        {Groove::Breaks,
         "breakbeat",
         "X.....x.X.......",
         "....x.......x..x",
         "................",
         "x.x.x.x.x.x.x.x.",
         "..............x.",
         "x.....x.x...x...",
         "x.....x.....x...",
         BassTone::Reese,
         2,
         true,
         false,
         {"x-x-x---x-x-x---x-x-x---x---x---", "x--x--x-x--x--x-x-------x-x-x-x-",
          "x---x---x-x-x---x---x---x-------"}},
        {Groove::DrumAndBass,
         "drum and bass",
         "X.......x.x.....",
         "....x.......x...",
         "................",
         "x.x.x.x.x.x.x.x.",
         "..............x.",
         "x.........x.....",
         nullptr,
         BassTone::Sub,
         4,
         false,
         false,
         {"x-----x-x-----x-x---x---x---x---", "x---x---x-x-x---x---x---x-------",
          "x-------x---x---x-------x-x-x---"}},
    }};
    return styles;
}

// The instrument colours the sections take by their theme.
const std::array<Colour, 6>& Colours() {
    static const std::array<Colour, 6> colours = {{
        {"square lead", LeadTone::Square, PadTone::Saw, 0.6, 0},
        {"bell", LeadTone::Bell, PadTone::Organ, 0.7, 0},
        {"saw lead", LeadTone::Saw, PadTone::Square, 0.9, 0},
        {"flute", LeadTone::Flute, PadTone::Saw, 0.4, 0},
        {"plucked string", LeadTone::String, PadTone::Square, 0.8, 0},
        {"organ", LeadTone::Organ, PadTone::Saw, 0.5, -1},
    }};
    return colours;
}

// Chord progressions by scale degree, four chords each.
constexpr std::array<std::array<int, 4>, 6> kProgressions = {{
    {0, 5, 2, 6},
    {0, 3, 5, 4},
    {5, 3, 0, 4},
    {0, 6, 5, 6},
    {3, 4, 0, 5},
    {0, 4, 5, 3},
}};

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kDorian = {0, 2, 3, 5, 7, 9, 10};

const Style& StyleOf(double tempo) {
    const auto& styles = Styles();
    if (tempo < 140) return styles[0];
    if (tempo < 160) return styles[1];
    if (tempo < 178) return styles[2];
    return styles[3];
}

// A melody's notes, one bar of the score, from a rhythm and the source's
// draws: a walk over the scale with small steps and the odd leap.
std::vector<Note> Melody(const char* rhythm, Noise& draws) {
    std::vector<Note> notes;
    int degree = 2 + draws.Below(5);
    constexpr std::array<int, 10> kMoves = {-2, -1, -1, 1, 1, 2, 0, 3, -3, 1};
    for (int step = 0; step < kStepsPerBar; ++step) {
        if (rhythm[step] != 'x') continue;
        int length = 1;
        while (step + length < kStepsPerBar && rhythm[step + length] == '-') ++length;
        if (!notes.empty()) degree = std::clamp(degree + kMoves[static_cast<size_t>(draws.Below(10))], -2, 9);
        notes.push_back({step, length, degree, step % 4 == 0});
    }
    return notes;
}

}  // namespace

int Semitones(const Arrangement& arrangement, int degree) {
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int index = degree - octave * 7;
    return octave * 12 + arrangement.scale[static_cast<size_t>(index)];
}

Arrangement ArrangementOf(const Score& score) {
    Arrangement arrangement;
    const double beat = score.beats.size() > 1 ? score.beats[1] - score.beats[0] : 0.5;
    arrangement.tempo = 2.0 * 60.0 / beat;
    arrangement.style = &StyleOf(arrangement.tempo);
    // E1 to D#2 for the bass, a fifth further round the circle each world.
    arrangement.key = 28 + ((std::max(1, score.world) - 1) * 7) % 12;
    const int rows = static_cast<int>(std::lround(score.beatLength));
    arrangement.scale = rows == 5 ? kDorian : rows == 7 ? kMajor : kMinor;
    arrangement.mode = rows == 5 ? "Dorian" : rows == 7 ? "major" : "minor";

    const auto& colours = Colours();
    size_t lastColour = colours.size();
    for (size_t i = 0; i < score.sections.size(); ++i) {
        const Section& section = score.sections[i];
        SectionPlan plan;
        plan.firstBeat = section.firstBeat;
        plan.themeNumber = section.themeNumber;
        size_t colour = static_cast<size_t>(std::max(0, section.themeNumber)) % colours.size();
        // Two sections side by side never share a colour.
        if (colour == lastColour) colour = (colour + 1) % colours.size();
        lastColour = colour;
        plan.colour = &colours[colour];
        plan.progression = kProgressions[static_cast<size_t>(std::max(0, section.themeNumber + score.world)) %
                                         kProgressions.size()];
        // The theme's tune: the same world and theme draw the same notes.
        Noise draws(static_cast<uint32_t>(score.world) * 7919u +
                    static_cast<uint32_t>(section.themeNumber) * 104729u + 1u);
        const auto& rhythms = arrangement.style->rhythms;
        plan.motif =
            Melody(rhythms[static_cast<size_t>(draws.Below(static_cast<int>(rhythms.size())))], draws);
        plan.answer = plan.motif;
        for (Note& note : plan.answer)
            if (note.step >= kStepsPerBar / 2)
                note.degree = std::clamp(note.degree + draws.Below(5) - 2, -2, 9);
        // The answer's last note rings to the end of the bar, on a tone of
        // its chord.
        if (!plan.answer.empty()) {
            Note& last = plan.answer.back();
            last.length = kStepsPerBar - last.step;
            last.strong = true;
        }
        arrangement.sections.push_back(std::move(plan));
    }
    return arrangement;
}

}  // namespace tools::music
