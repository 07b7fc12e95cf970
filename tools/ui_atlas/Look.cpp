/*
 * Turns frames into outlines, and outlines into painters that fill atlas cells. An outline
 * function takes a Frame and returns a Shape in the same coordinates. A painter factory captures
 * its colours and sign by value and returns a closure, which builds its shapes only when called
 * with a canvas and a frame. The layers go through Lay one after another, so the order of those
 * calls is the order from back to front. A sign is a single Shape in a single colour, so details
 * inside it are gaps or holes cut with Without.
 */
#include "Look.h"

#include <algorithm>
#include <cmath>

namespace tools::ui_atlas::look {

namespace {
constexpr float kPi = 3.14159265f;

// Rounds the frame outwards to whole pixels so that partly covered edge pixels are within the
// bounds: x 10.5 with w 20.2 gives 10 to 31. The casts cut towards zero, which is outwards for the
// near edge only while coordinates are not negative. The bounds come from the frame, whatever the
// extent of the shape.
void Lay(Canvas& canvas, const Frame& f, const Shape& shape, engine::Color32 colour) {
    canvas.Fill(shape, colour, static_cast<int>(f.x), static_cast<int>(f.y),
                static_cast<int>(std::ceil(f.x + f.w)), static_cast<int>(std::ceil(f.y + f.h)));
}

Shape Box(float left, float top, float right, float bottom) {
    return RoundRect(left, top, right, bottom, 0);
}

// Ten corners, 36 degrees apart, alternate between the two radii. The minus before the cosine puts
// corner 0 straight above the centre, since y grows downwards; corner 5 is an inner one straight
// below, so the star stands on two points.
Shape StarAt(Point m, float outer, float inner) {
    std::vector<Point> corners;
    for (int k = 0; k < 10; ++k) {
        const float angle = static_cast<float>(k) * kPi / 5;
        const float r = k % 2 == 0 ? outer : inner;
        corners.push_back({m.x + r * std::sin(angle), m.y - r * std::cos(angle)});
    }
    return Polygon(std::move(corners));
}
}  // namespace

// Up to 1 the factor scales each channel; above 1 it moves the channel that share of the way to
// 255. A channel of 96 becomes 67 at 0.7 and 175 at 1.5, and at 2 every channel is white. The
// clamp keeps other factors inside a byte, and alpha passes through unchanged.
engine::Color32 Shade(engine::Color32 colour, float f) {
    auto channel = [f](uint8_t c) {
        const float v = f <= 1 ? c * f : c + (255 - c) * (f - 1);
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
    };
    return engine::Color32(channel(colour.r), channel(colour.g), channel(colour.b), colour.a);
}

// The edges sit 1 px inside the frame, but the radius is taken from the whole frame. At 100 by 40
// the pill is 38 px high with corners of 16.8 px, so a short straight piece remains at each end.
Shape Plate(const Frame& f) {
    return RoundRect(f.x + 1, f.y + 1, f.x + f.w - 1, f.y + f.h - 1, f.Side(0.42f));
}
Shape Rounded(const Frame& f, float radius) {
    return RoundRect(f.x + 1, f.y + 1, f.x + f.w - 1, f.y + f.h - 1, radius);
}
// The radius follows the short side, so a wide frame still gets a circle, centred: 48 px in a
// frame of 100 by 160.
Shape Disc(const Frame& f) {
    return Circle(f.At(0.5f, 0.5f), f.Side(0.48f));
}

// The outline function is stored, not its result, so one painter can serve frames of different
// sizes.
Painter Flat(std::function<Shape(const Frame&)> shape, engine::Color32 colour) {
    return [shape, colour](Canvas& canvas, const Frame& f) { Lay(canvas, f, shape(f), colour); };
}
// The capture copies the function object although the parameter is a reference, so the painter may
// outlive the argument. The test before the call matters: calling an empty std::function throws.
// The other painters that take a sign do the same.
Painter PlateWith(const SignOf& sign) {
    return [sign](Canvas& canvas, const Frame& f) {
        Lay(canvas, f, Plate(f), kWhite);
        if (sign) Lay(canvas, f, sign(f), kInk);
    };
}
Painter ShadePlateWith(const SignOf& sign) {
    return [sign](Canvas& canvas, const Frame& f) {
        Lay(canvas, f, Plate(f), kShade);
        if (sign) Lay(canvas, f, sign(f), kWhite);
    };
}
Painter DiscWith(const SignOf& sign) {
    return [sign](Canvas& canvas, const Frame& f) {
        Lay(canvas, f, Disc(f), kWhite);
        if (sign) Lay(canvas, f, sign(f), kInk);
    };
}
// The full pill goes down first in the dark shade, then a pill shorter by the lip covers its upper
// part and leaves the dark strip showing below. A frame 50 px high has a lip of 4 px; one 30 px
// high would get 2.4 and is held at 3.
Painter Button(engine::Color32 face, const SignOf& sign) {
    return [face, sign](Canvas& canvas, const Frame& f) {
        const float lip = std::max(3.0f, f.h * 0.08f);
        Lay(canvas, f, Plate(f), Shade(face, 0.7f));
        const Frame top{f.x, f.y, f.w, f.h - lip};
        Lay(canvas, f, Plate(top), face);
        // A light band over the upper part.
        const Frame shine = Frame{top.x, top.y, top.w, top.h}.Inset(top.h * 0.12f);
        // The box removes everything below 45% of the inset pill, which leaves only its upper
        // part. It is laid over the face with alpha 60, so the face colour has to be down already.
        Lay(canvas, f, Without(Plate(shine), Box(f.x, shine.y + shine.h * 0.45f, f.x + f.w, f.y + f.h)),
            engine::Color32(255, 255, 255, 60));
        // The sign is placed in the shortened frame, so it is centred on the face and not on face
        // and lip together.
        if (sign) Lay(canvas, f, sign(top), Shade(face, 0.3f));
    };
}
Painter Icon(engine::Color32 face, const SignOf& sign, engine::Color32 signColour) {
    return [face, sign, signColour](Canvas& canvas, const Frame& f) {
        Lay(canvas, f, Disc(f), Shade(face, 0.7f));
        // The smaller circle leaves a dark rim of 0.06 of the short side, 6 px in a frame of 100.
        Lay(canvas, f, Circle(f.At(0.5f, 0.5f), f.Side(0.42f)), face);
        if (sign) Lay(canvas, f, sign(f), signColour);
    };
}
Painter Badge(engine::Color32 face) {
    return [face](Canvas& canvas, const Frame& f) {
        Lay(canvas, f, Disc(f), kWhite);
        // At 0.38 against the disc's 0.48, the white rim is a tenth of the short side.
        Lay(canvas, f, Circle(f.At(0.5f, 0.5f), f.Side(0.38f)), face);
    };
}
Painter Panel(engine::Color32 face, engine::Color32 rim, float radius) {
    return [face, rim, radius](Canvas& canvas, const Frame& f) {
        Lay(canvas, f, Rounded(f, radius), rim);
        // The radius shrinks by as much as the inset, so both corners turn about the same centre
        // and the rim keeps its width round the bend: 18 outside, 15 inside. A change to one 3
        // needs the other, and `radius` has to be at least 3 for the inner one not to go negative.
        Lay(canvas, f, Rounded(f.Inset(3), radius - 3), face);
    };
}
// The inner rectangle is cut out of the outline, not painted over, so whatever lies under the
// centre stays visible. The radius drops by the thickness to keep the corners concentric, so
// `radius` should not be less than `thickness`.
Painter Outline(engine::Color32 rim, float thickness, float radius) {
    return [rim, thickness, radius](Canvas& canvas, const Frame& f) {
        Lay(canvas, f, Without(Rounded(f, radius), Rounded(f.Inset(thickness), radius - thickness)), rim);
    };
}
// The box over the lower half fills in the two bottom corners. The radius is at most 0.3 of the
// height, so the top curves end above the box: in a frame 40 px high they end at 13 and the box
// starts at 20.
Painter Tab(engine::Color32 face) {
    return [face](Canvas& canvas, const Frame& f) {
        const float r = f.Side(0.3f);
        Lay(canvas, f, Union({Rounded(f, r), Box(f.x + 1, f.y + f.h * 0.5f, f.x + f.w - 1, f.y + f.h - 1)}),
            face);
    };
}
Painter ListRow(engine::Color32 face) {
    return [face](Canvas& canvas, const Frame& f) {
        Lay(canvas, f, Rounded(f, 10), face);
        Lay(canvas, f, Box(f.x + 12, f.y + f.h - 4, f.x + f.w - 12, f.y + f.h - 2), Shade(face, 1.3f));
    };
}
Painter Card(engine::Color32 face, engine::Color32 band) {
    return [face, band](Canvas& canvas, const Frame& f) {
        Lay(canvas, f, Rounded(f, 14), Shade(face, 1.4f));
        Lay(canvas, f, Rounded(f.Inset(2), 12), face);
        // The intersection with the face's own outline gives the band the same round top corners
        // and keeps it off the rim. The band ends 14 px below the top of the frame, not of the
        // face.
        Lay(canvas, f, Intersect(Rounded(f.Inset(2), 12), Box(f.x, f.y, f.x + f.w, f.y + 14)), band);
    };
}
Painter Pill(engine::Color32 colour) {
    return Flat(Plate, colour);
}
Painter Lock(engine::Color32 colour) {
    return Flat(LockSign, colour);
}
// Three layers, each painted at once through a temporary Flat painter: the whole gem in a dark
// shade, a gem inset by a tenth of the width, and a bright facet on the upper right. The facet's
// corners are fractions of the full frame, so they have to be adjusted along with GemSign.
Painter Diamond() {
    return [](Canvas& canvas, const Frame& f) {
        Flat(GemSign, Shade(kDiamond, 0.7f))(canvas, f);
        Flat([](const Frame& g) { return GemSign(g.Inset(g.w * 0.1f)); }, kDiamond)(canvas, f);
        Flat(
            [](const Frame& g) {
                return Polygon({g.At(0.5f, 0.14f), g.At(0.78f, 0.42f), g.At(0.5f, 0.42f)});
            },
            Shade(kDiamond, 1.5f))(canvas, f);
    };
}

// The tip reaches 0.5 of the side to the right and the base only 0.35 to the left. With a side of
// 50 px that is 25 and 17.5 px from the centre.
Shape PlaySign(const Frame& f, float side) {
    const Point m = f.At(0.5f, 0.5f);
    const float s = f.Side(side);
    return Polygon(
        {{m.x - s * 0.35f, m.y - s * 0.45f}, {m.x + s * 0.5f, m.y}, {m.x - s * 0.35f, m.y + s * 0.45f}});
}
// PlaySign with its x offsets negated; change both together to keep them a matching pair.
Shape BackSign(const Frame& f, float side) {
    const Point m = f.At(0.5f, 0.5f);
    const float s = f.Side(side);
    return Polygon(
        {{m.x + s * 0.35f, m.y - s * 0.45f}, {m.x - s * 0.5f, m.y}, {m.x + s * 0.35f, m.y + s * 0.45f}});
}
// The first triangle's tip touches the middle of the second one's base at the centre. Together
// they are 1.2 times the side wide, so this sign is wider than PlaySign for the same `side`.
Shape NextSign(const Frame& f, float side) {
    const Point m = f.At(0.5f, 0.5f);
    const float s = f.Side(side);
    return Union({Polygon({{m.x - s * 0.6f, m.y - s * 0.4f}, {m.x, m.y}, {m.x - s * 0.6f, m.y + s * 0.4f}}),
                  Polygon({{m.x, m.y - s * 0.4f}, {m.x + s * 0.6f, m.y}, {m.x, m.y + s * 0.4f}})});
}
// The triangle taken from the ring covers the 45 degrees between straight right and the upper
// right diagonal. It runs out to a full side, past the ring's outer radius of 0.46, so the ring is
// cut right through.
Shape RestartSign(const Frame& f, float side) {
    const Point m = f.At(0.5f, 0.5f);
    const float s = f.Side(side);
    // Three quarters of a ring, its arrow head at the open end.
    const Shape arc = Without(Ring(m, s * 0.3f, s * 0.46f), Polygon({m, {m.x + s, m.y - s}, {m.x + s, m.y}}));
    // The base of the head lies across the upper cut end of the ring, so the union joins them; the
    // tip points right.
    const Shape head = Polygon({{m.x + s * 0.2f, m.y - s * 0.6f},
                                {m.x + s * 0.6f, m.y - s * 0.38f},
                                {m.x + s * 0.2f, m.y - s * 0.14f}});
    return Union({arc, head});
}
Shape VideoSign(const Frame& f, float side) {
    const Point m = f.At(0.5f, 0.5f);
    const float s = f.Side(side);
    return Union(
        {RoundRect(m.x - s * 0.55f, m.y - s * 0.3f, m.x + s * 0.15f, m.y + s * 0.3f, s * 0.08f),
         Polygon(
             {{m.x + s * 0.2f, m.y}, {m.x + s * 0.55f, m.y - s * 0.3f}, {m.x + s * 0.55f, m.y + s * 0.3f}})});
}
// `reach` counts from the centre, so the ends of each bar are twice that apart: 0.25 in a frame of
// 100 px gives 50 px.
Shape PlusSign(const Frame& f, float reach, float thickness) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    return Union({Bar({m.x - s * reach, m.y}, {m.x + s * reach, m.y}, s * thickness),
                  Bar({m.x, m.y - s * reach}, {m.x, m.y + s * reach}, s * thickness)});
}
// The walls start 0.02 above the foot of the roof, so no seam shows between them. The door is cut
// to 0.27, just past the walls' lower edge at 0.26, which leaves it open at the bottom.
Shape HomeSign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    return Union(
        {Polygon(
             {{m.x - s * 0.3f, m.y - s * 0.02f}, {m.x, m.y - s * 0.3f}, {m.x + s * 0.3f, m.y - s * 0.02f}}),
         Without(RoundRect(m.x - s * 0.2f, m.y - s * 0.04f, m.x + s * 0.2f, m.y + s * 0.26f, 1),
                 RoundRect(m.x - s * 0.06f, m.y + s * 0.08f, m.x + s * 0.06f, m.y + s * 0.27f, 1))});
}
Shape CloseSign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    const float a = s * 0.2f, t = s * 0.1f;
    return Union(
        {Bar({m.x - a, m.y - a}, {m.x + a, m.y + a}, t), Bar({m.x - a, m.y + a}, {m.x + a, m.y - a}, t)});
}
Shape ListSign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    std::vector<Shape> bars;
    for (float dy : {-0.16f, 0.0f, 0.16f})
        bars.push_back(Bar({m.x - s * 0.2f, m.y + s * dy}, {m.x + s * 0.2f, m.y + s * dy}, s * 0.08f));
    return Union(std::move(bars));
}
// The three columns share one base line. The gaps are a fixed 2 px at every frame size; the offset
// is added to both edges of an outer column, so its width stays equal to the middle one's.
Shape BoardSign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    const float base = m.y + s * 0.24f, w = s * 0.13f;
    return Union({RoundRect(m.x - w * 1.5f - 2, base - s * 0.3f, m.x - w * 0.5f - 2, base, 1),
                  RoundRect(m.x - w * 0.5f, base - s * 0.45f, m.x + w * 0.5f, base, 1),
                  RoundRect(m.x + w * 0.5f + 2, base - s * 0.2f, m.x + w * 1.5f + 2, base, 1)});
}
Shape PauseSign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    return Union({RoundRect(m.x - s * 0.17f, m.y - s * 0.2f, m.x - s * 0.05f, m.y + s * 0.2f, 1),
                  RoundRect(m.x + s * 0.05f, m.y - s * 0.2f, m.x + s * 0.17f, m.y + s * 0.2f, 1)});
}
// The upper point reaches the full outer radius, but the lower two only about 0.81 of it. Centring
// at 0.52 makes up for most of that: in a square frame at scale 1 the star runs from 0.22 to about
// 0.76.
Shape StarSign(const Frame& f, float scale) {
    return StarAt(f.At(0.5f, 0.52f), f.Side(0.3f * scale), f.Side(0.13f * scale));
}
Shape StepsSign(const Frame& f) {
    return Polygon({f.At(0.26f, 0.72f), f.At(0.26f, 0.58f), f.At(0.42f, 0.58f), f.At(0.42f, 0.44f),
                    f.At(0.58f, 0.44f), f.At(0.58f, 0.3f), f.At(0.74f, 0.3f), f.At(0.74f, 0.72f)});
}
// Half width and half height follow the frame's own width and height, so this sign stretches with
// the frame, unlike those built on the short side. Scale 1 covers 90% of both.
Shape ShieldSign(const Frame& f, float scale) {
    const Point m = f.At(0.5f, 0.5f);
    const float w = f.w * 0.45f * scale, h = f.h * 0.45f * scale;
    return Polygon({{m.x - w, m.y - h}, {m.x + w, m.y - h}, {m.x + w, m.y}, {m.x, m.y + h}, {m.x - w, m.y}});
}
Shape CrownSign(const Frame& f) {
    return Polygon({f.At(0.06f, 0.9f), f.At(0.06f, 0.3f), f.At(0.3f, 0.55f), f.At(0.5f, 0.1f),
                    f.At(0.7f, 0.55f), f.At(0.94f, 0.3f), f.At(0.94f, 0.9f)});
}
Shape GemSign(const Frame& f) {
    return Polygon({f.At(0.5f, 0.04f), f.At(0.92f, 0.42f), f.At(0.5f, 0.96f), f.At(0.08f, 0.42f)});
}
// The circles touch at the middle line and reach two radii out, which is also half the width of
// the triangle's top edge, so the sides run on from the lobes to the tip.
Shape HeartSign(const Frame& f, float scale) {
    const Point m = f.At(0.5f, 0.5f);
    const float s = f.Side(scale);
    const float r = s * 0.2f;
    return Union(
        {Circle({m.x - r, m.y - s * 0.1f}, r), Circle({m.x + r, m.y - s * 0.1f}, r),
         Polygon({{m.x - 2 * r, m.y - s * 0.06f}, {m.x + 2 * r, m.y - s * 0.06f}, {m.x, m.y + s * 0.36f}})});
}
// The box removes the lower half of the ring at the height where the body starts, so the shackle's
// feet stand on the body. The ring's radii follow the width alone; the shackle stays in the frame
// while 0.32 of the width is no more than 0.45 of the height.
Shape LockSign(const Frame& f) {
    return Union({RoundRect(f.x + f.w * 0.12f, f.y + f.h * 0.45f, f.x + f.w * 0.88f, f.y + f.h * 0.95f, 4),
                  Without(Ring(f.At(0.5f, 0.45f), f.w * 0.2f, f.w * 0.32f),
                          Box(f.x, f.y + f.h * 0.45f, f.x + f.w, f.y + f.h))});
}
Shape GiftSign(const Frame& f) {
    const Point m = f.At(0.5f, 0.5f);
    const float s = f.Side(1);
    const Shape box =
        Union({RoundRect(m.x - s * 0.3f, m.y - s * 0.12f, m.x + s * 0.3f, m.y + s * 0.32f, 2),
               RoundRect(m.x - s * 0.34f, m.y - s * 0.24f, m.x + s * 0.34f, m.y - s * 0.08f, 2)});
    const Shape ribbon = Union({Box(m.x - s * 0.05f, m.y - s * 0.24f, m.x + s * 0.05f, m.y + s * 0.32f),
                                Box(m.x - s * 0.34f, m.y + s * 0.04f, m.x + s * 0.34f, m.y + s * 0.1f)});
    const Shape bow = Union({Ring({m.x - s * 0.1f, m.y - s * 0.32f}, s * 0.04f, s * 0.1f),
                             Ring({m.x + s * 0.1f, m.y - s * 0.32f}, s * 0.04f, s * 0.1f)});
    // The ribbon is a gap through which the plate shows. The bow is joined after the cut, so the
    // ribbon does not notch it where it overlaps the lid.
    return Union({Without(box, ribbon), bow});
}
Shape CheckSign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    return Union({Bar({m.x - s * 0.22f, m.y}, {m.x - s * 0.06f, m.y + s * 0.16f}, s * 0.1f),
                  Bar({m.x - s * 0.06f, m.y + s * 0.16f}, {m.x + s * 0.24f, m.y - s * 0.18f}, s * 0.1f)});
}
Shape QuestionSign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    // The box takes out the lower left quarter of the ring. The hook then ends at the bottom of
    // the ring on the middle line, where the stem begins.
    const Shape hook = Without(Ring({m.x, m.y - s * 0.12f}, s * 0.1f, s * 0.19f),
                               Box(m.x - s * 0.3f, m.y - s * 0.12f, m.x, m.y + s * 0.2f));
    return Union({hook, Bar({m.x, m.y + s * 0.02f}, {m.x, m.y + s * 0.1f}, s * 0.09f),
                  Circle({m.x, m.y + s * 0.24f}, s * 0.055f)});
}
Shape GearSign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    std::vector<Shape> teeth{Ring(m, s * 0.1f, s * 0.24f)};
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * kPi / 4;
        // Each tooth starts at 0.2, inside the ring's outer radius of 0.24, so it is joined to the
        // ring without a gap.
        teeth.push_back(Bar({m.x + std::sin(a) * s * 0.2f, m.y - std::cos(a) * s * 0.2f},
                            {m.x + std::sin(a) * s * 0.32f, m.y - std::cos(a) * s * 0.32f}, s * 0.1f));
    }
    return Without(Union(std::move(teeth)), Circle(m, s * 0.1f));
}
Shape NoteSign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    return Union({Circle({m.x - s * 0.12f, m.y + s * 0.2f}, s * 0.1f),
                  Bar({m.x - s * 0.03f, m.y + s * 0.2f}, {m.x - s * 0.03f, m.y - s * 0.28f}, s * 0.06f),
                  Bar({m.x - s * 0.03f, m.y - s * 0.26f}, {m.x + s * 0.2f, m.y - s * 0.14f}, s * 0.07f)});
}
Shape SpeakerSign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    const Shape body = Polygon({{m.x - s * 0.28f, m.y - s * 0.08f},
                                {m.x - s * 0.14f, m.y - s * 0.08f},
                                {m.x + s * 0.04f, m.y - s * 0.24f},
                                {m.x + s * 0.04f, m.y + s * 0.24f},
                                {m.x - s * 0.14f, m.y + s * 0.08f},
                                {m.x - s * 0.28f, m.y + s * 0.08f}});
    // The ring is centred on the mouth of the cone and everything left of 0.1 is cut off, which
    // leaves one arc with a gap of 0.06 between it and the cone.
    const Shape wave = Without(Ring({m.x + s * 0.04f, m.y}, s * 0.12f, s * 0.18f),
                               Box(m.x - s, m.y - s, m.x + s * 0.1f, m.y + s));
    return Union({body, wave});
}
Shape ClockSign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    return Union({Ring(m, s * 0.24f, s * 0.32f), Bar(m, {m.x, m.y - s * 0.17f}, s * 0.07f),
                  Bar(m, {m.x + s * 0.12f, m.y}, s * 0.07f)});
}
Shape CartSign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    return Union({Polygon({{m.x - s * 0.24f, m.y - s * 0.16f},
                           {m.x + s * 0.3f, m.y - s * 0.16f},
                           {m.x + s * 0.2f, m.y + s * 0.1f},
                           {m.x - s * 0.16f, m.y + s * 0.1f}}),
                  Bar({m.x - s * 0.34f, m.y - s * 0.26f}, {m.x - s * 0.22f, m.y - s * 0.16f}, s * 0.06f),
                  Circle({m.x - s * 0.1f, m.y + s * 0.22f}, s * 0.06f),
                  Circle({m.x + s * 0.16f, m.y + s * 0.22f}, s * 0.06f)});
}
Shape ShareSign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    const Point a{m.x + s * 0.18f, m.y - s * 0.2f}, b{m.x - s * 0.18f, m.y},
        c{m.x + s * 0.18f, m.y + s * 0.2f};
    return Union({Circle(a, s * 0.09f), Circle(b, s * 0.09f), Circle(c, s * 0.09f), Bar(a, b, s * 0.05f),
                  Bar(b, c, s * 0.05f)});
}
// The finger is 0.36 of the width across, twice the radius of its round tip, so the sides meet
// flush. It runs down to 0.6 of the height, into the hand that starts at 0.5.
Shape FingerSign(const Frame& f) {
    return Union(
        {Circle(f.At(0.5f, 0.2f), f.w * 0.18f),
         RoundRect(f.x + f.w * 0.32f, f.y + f.h * 0.2f, f.x + f.w * 0.68f, f.y + f.h * 0.6f, 2),
         RoundRect(f.x + f.w * 0.18f, f.y + f.h * 0.5f, f.x + f.w * 0.82f, f.y + f.h * 0.96f, f.w * 0.2f)});
}
// The knobs are centred on the top and right edges, just outside them, so the larger part of each
// circle sticks out. Moving an edge of the body means moving its knob as well.
Shape PieceSign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.52f);
    return Union({RoundRect(m.x - s * 0.26f, m.y - s * 0.2f, m.x + s * 0.22f, m.y + s * 0.28f, s * 0.05f),
                  Circle({m.x - s * 0.02f, m.y - s * 0.24f}, s * 0.1f),
                  Circle({m.x + s * 0.26f, m.y + s * 0.04f}, s * 0.1f)});
}

}  // namespace tools::ui_atlas::look
