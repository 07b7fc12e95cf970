#pragma once
// The looks of the eight world texture kinds, painted from a theme's colour
// set: one description per kind, the same for every theme, whose colours and
// pattern variant come from the set. Most sets share their primary and
// secondary colours, so the looks are built from the members that set the
// themes apart (the dark, mid and light interface colours, the pickup, ball
// and fog colours); the pattern variant is drawn from a digest of those
// colours, so sets of equal values look alike and others do not. Many sets
// repeat an earlier set's interface hues: such a set's track colours are
// turned to another hue, saturation or lightness (see HueTurn), so that no two
// sets of different values paint the same track.
//
//   BallQuad       the ball seen as a lit sphere on a clear square
//   General        a tile face: bevelled edges and a pattern inside
//   Fragile        a thinner, cracked face that reads as breakable
//   FragileActive  the same face lit up, its cracks glowing
//   Mover          a face with arrows across it
//   MoverAuto      a face with rings, in the pickup colour
//   Enemy          the obstacles' light body with dark hazard bands
//   Background     the sky: the fog colour at the horizon, darker above,
//                  with two ridges of hills standing in the haze
//
// Pictures keep rows bottom-up (row 0 is the bottom), as textures do; a
// face's v runs along the track, forward upward.

#include <vector>

#include "engine/core/Vector.h"

namespace game {
class ColorSet;
}

namespace tools::templates {

enum class TextureKind { BallQuad, General, Fragile, FragileActive, Mover, MoverAuto, Enemy, Background };
inline constexpr TextureKind kTextureKinds[] = {
    TextureKind::BallQuad, TextureKind::General,   TextureKind::Fragile, TextureKind::FragileActive,
    TextureKind::Mover,    TextureKind::MoverAuto, TextureKind::Enemy,   TextureKind::Background};

struct Picture {
    int width = 0, height = 0;
    std::vector<engine::Color> pixels;  // row 0 is the bottom

    engine::Color At(int x, int y) const;
    // Bilinear, wrapping around both edges; u and v from 0 to 1.
    engine::Color Sample(float u, float v) const;
};

// How a set's track colours are turned from its own: its hue by `hue`
// degrees, its saturation scaled by `saturation`, its ground's lightness
// moved by `lightness`. Sets repeat each other's hues; a set that would
// paint a track like an earlier set's is turned away from it (see TurnOf).
struct HueTurn {
    float hue = 0, saturation = 1, lightness = 0;
};

// The colours a set's textures are made of.
struct ThemePalette {
    engine::Color sky, fog, ground, edge, fragile, active, mover, arrow, enemy, band, ball, ballSpec,
        ballAmbient;
    unsigned variant = 0;
    HueTurn turn;
};
ThemePalette PaletteOf(const game::ColorSet& colors);

// The turn of one of the table's sets (none for a set not in the table):
// fixed by the sets before it, so a set's look stays what it was when later
// sets are added.
HueTurn TurnOf(const game::ColorSet& colors);

// Two colours apart, summed over their three channels.
float ColourDistance(engine::Color a, engine::Color b);

Picture PaintTexture(TextureKind kind, const game::ColorSet& colors);

}  // namespace tools::templates
