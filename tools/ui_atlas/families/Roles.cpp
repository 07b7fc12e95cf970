// The roles' pictures, one per role type of the Balls table, named as the
// role page's rows name them ("role_icon_<type>"): the role page's strip,
// the present reveal, the run's role button and the result's role slots
// show them. Each is the role's body seen from the front: a ball of its
// colour with its marks.

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "Family.h"
#include "Look.h"

namespace tools::ui_atlas {

using namespace look;

namespace {

using engine::Color32;

const Color32 kOrange(240, 138, 36, 255);
const Color32 kBandage(232, 221, 190, 255);
const Color32 kMetal(154, 164, 176, 255);
const Color32 kSnow(232, 244, 255, 255);
const Color32 kPink(240, 110, 170, 255);
const Color32 kPurple(142, 68, 173, 255);
const Color32 kTeal(31, 181, 168, 255);
const Color32 kPumpkin(255, 140, 26, 255);
const Color32 kStem(62, 125, 42, 255);

// The body: a ball of the colour, shaded at its rim, with a light spot.
void Body(Canvas& canvas, const Frame& f, Color32 colour) {
    Flat(Disc, Shade(colour, 0.72f))(canvas, f);
    Flat([](const Frame& r) { return Circle(r.At(0.48f, 0.47f), r.Side(0.43f)); }, colour)(canvas, f);
}
void Spot(Canvas& canvas, const Frame& f, Color32 colour) {
    Flat([](const Frame& r) { return Circle(r.At(0.35f, 0.32f), r.Side(0.1f)); }, Shade(colour, 1.6f))(canvas,
                                                                                                       f);
}

// A role's picture: its body, then its marks in their colours.
using Marks = std::vector<std::pair<std::function<Shape(const Frame&)>, Color32>>;
Painter Role(Color32 colour, Marks marks, bool spot = true) {
    return [colour, marks = std::move(marks), spot](Canvas& canvas, const Frame& f) {
        Body(canvas, f, colour);
        for (const auto& [shape, markColour] : marks) Flat(shape, markColour)(canvas, f);
        if (spot) Spot(canvas, f, colour);
    };
}

// Within the body's outline.
Shape InBody(const Frame& f, Shape shape) {
    return Intersect(Circle(f.At(0.48f, 0.47f), f.Side(0.43f)), std::move(shape));
}

Shape Seams(const Frame& f) {
    const float t = f.Side(0.05f);
    return InBody(
        f, Union({Bar(f.At(0.5f, 0.06f), f.At(0.5f, 0.94f), t), Bar(f.At(0.06f, 0.5f), f.At(0.94f, 0.5f), t),
                  Ring(f.At(0.05f, 0.5f), f.Side(0.3f), f.Side(0.35f)),
                  Ring(f.At(0.95f, 0.5f), f.Side(0.3f), f.Side(0.35f))}));
}

Shape Bandages(const Frame& f) {
    const float t = f.Side(0.07f);
    return InBody(f, Union({Bar(f.At(0, 0.2f), f.At(1, 0.45f), t), Bar(f.At(0, 0.55f), f.At(1, 0.3f), t),
                            Bar(f.At(0, 0.75f), f.At(1, 0.95f), t)}));
}

Shape Pentagon(const Frame& f, float side) {
    std::vector<Point> corners;
    for (int i = 0; i < 5; ++i) {
        const float a = -1.5708f + 1.2566f * static_cast<float>(i);
        corners.push_back({f.At(0.5f, 0.5f).x + std::cos(a) * f.Side(side),
                           f.At(0.5f, 0.5f).y + std::sin(a) * f.Side(side)});
    }
    return Polygon(corners);
}

}  // namespace

UI_ATLAS_FAMILY(roles, "UI/Common/Shapes") {
    const auto circle = [](float u, float v, float side) {
        return [u, v, side](const Frame& f) { return Circle(f.At(u, v), f.Side(side)); };
    };
    const auto in = [](float inset, SignOf sign) {
        return [inset, sign](const Frame& f) { return sign(f.Inset(f.w * inset)); };
    };
    return {
        // The plain ball.
        {{"role_icon_1"}, 96, 96, 0, Role(Color32(240, 240, 246, 255), {})},
        // The shield car: its shield over a blue body.
        {{"role_icon_2"},
         96,
         96,
         0,
         Role(kBlue, {{[](const Frame& f) { return ShieldSign(f, 0.6f); }, kWhite}})},
        {{"role_icon_3"}, 96, 96, 0, Role(kOrange, {{Seams, kInk}})},
        {{"role_icon_4"}, 96, 96, 0, Role(kGrey, {{Bandages, kBandage}})},
        // The eye: its iris and pupil.
        {{"role_icon_5"},
         96,
         96,
         0,
         Role(kWhite, {{circle(0.52f, 0.52f, 0.22f), kBlue}, {circle(0.52f, 0.52f, 0.1f), kInk}})},
        {{"role_icon_6"}, 96, 96, 0, Role(kMetal, {{in(0.18f, GearSign), Color32(201, 162, 39, 255)}})},
        {{"role_icon_7"}, 96, 96, 0, Role(kSnow, {{circle(0.5f, 0.18f, 0.2f), kWhite}})},
        {{"role_icon_8"}, 96, 96, 0, Role(kPink, {{in(0.2f, SpeakerSign), kInk}})},
        // The balloon over its basket.
        {{"role_icon_9"},
         96,
         96,
         0,
         Role(kPink, {{[](const Frame& f) {
                           return RoundRect(f.At(0.38f, 0.8f).x, f.At(0.38f, 0.8f).y, f.At(0.62f, 1).x,
                                            f.At(0.62f, 1).y, 3);
                       },
                       Color32(201, 162, 39, 255)},
                      {[](const Frame& f) {
                           return InBody(f, Union({Bar(f.At(0.3f, 0), f.At(0.3f, 1), f.Side(0.08f)),
                                                   Bar(f.At(0.66f, 0), f.At(0.66f, 1), f.Side(0.08f))}));
                       },
                       kWhite}})},
        // The clown: its skull and red nose.
        {{"role_icon_10"},
         96,
         96,
         0,
         Role(kPurple,
              {{circle(0.5f, 0.48f, 0.3f), kWhite},
               {circle(0.4f, 0.42f, 0.07f), kInk},
               {circle(0.6f, 0.42f, 0.07f), kInk},
               {circle(0.5f, 0.58f, 0.08f), kRed}},
              false)},
        {{"role_icon_11"},
         96,
         96,
         0,
         Role(kWhite, {{[](const Frame& f) { return Pentagon(f, 0.18f); }, kInk}})},
        {{"role_icon_12"},
         96,
         96,
         0,
         Role(kTeal, {{[](const Frame& f) { return ShieldSign(f, 0.6f); }, kWhite}})},
        // The pumpkin: its ribs and stem.
        {{"role_icon_13"},
         96,
         96,
         0,
         Role(kPumpkin,
              {{[](const Frame& f) {
                    return Union({Ring(f.At(0.5f, 0.5f), f.Side(0.2f), f.Side(0.24f)),
                                  Bar(f.At(0.5f, 0.1f), f.At(0.5f, 0.9f), f.Side(0.05f))});
                },
                Shade(kPumpkin, 0.75f)},
               {[](const Frame& f) { return Bar(f.At(0.5f, 0.02f), f.At(0.56f, 0.14f), f.Side(0.09f)); },
                kStem}})},
        // The weekly runner: its open mouth and its eye.
        {{"role_icon_14"},
         96,
         96,
         0,
         Role(kYellow,
              {{[](const Frame& f) {
                    return InBody(f, Polygon({f.At(0.5f, 0.5f), f.At(1, 0.25f), f.At(1, 0.75f)}));
                },
                kInk},
               {circle(0.5f, 0.28f, 0.07f), kInk}},
              false)},
    };
}

}  // namespace tools::ui_atlas
