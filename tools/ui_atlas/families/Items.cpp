// The pictures of the items the store sells and the rewards give that no
// other family draws (screens/store/ItemIcons.h names each item's): a
// ticket, the day of unlimited revives and of unlimited lives, the revive
// privilege, a tie-in world and the 24-hour play package; and the diamond
// packs' heaps, bigger for a bigger pack. Each is a round
// icon of its colour with a white sign, as the other items are; the
// unlimited ones carry a gold loop of infinity under their sign.

#include "Family.h"
#include "Look.h"

namespace tools::ui_atlas {

using namespace look;

namespace {
// Infinity: two rings side by side at the cell's bottom.
Shape InfinitySign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.72f);
    return Union({Ring({m.x - s * 0.09f, m.y}, s * 0.045f, s * 0.095f),
                  Ring({m.x + s * 0.09f, m.y}, s * 0.045f, s * 0.095f)});
}
// A ticket: a card with a notch on either side and a tear line.
Shape TicketSign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    const Shape card = RoundRect(m.x - s * 0.3f, m.y - s * 0.17f, m.x + s * 0.3f, m.y + s * 0.17f, s * 0.04f);
    const Shape notches =
        Union({Circle({m.x - s * 0.3f, m.y}, s * 0.07f), Circle({m.x + s * 0.3f, m.y}, s * 0.07f)});
    std::vector<Shape> tear;
    for (float dy : {-0.11f, -0.03f, 0.05f, 0.13f})
        tear.push_back(
            RoundRect(m.x + s * 0.09f, m.y + s * (dy - 0.025f), m.x + s * 0.13f, m.y + s * (dy + 0.025f), 0));
    return Without(card, Union({notches, Union(std::move(tear))}));
}
// The sign of a cell drawn smaller and higher, to leave room under it.
SignOf Raised(SignOf sign) {
    return [sign](const Frame& f) {
        const Frame upper{f.x + f.w * 0.15f, f.y + f.h * 0.06f, f.w * 0.7f, f.h * 0.7f};
        return sign(upper);
    };
}
// An icon whose sign stands over a gold loop of infinity.
Painter Unlimited(engine::Color32 face, SignOf sign) {
    return [face, sign](Canvas& canvas, const Frame& f) {
        Icon(face, Raised(sign))(canvas, f);
        Flat(InfinitySign, kGold)(canvas, f);
    };
}
Shape BallSign(const Frame& f) {
    return Circle(f.At(0.5f, 0.5f), f.Side(0.3f));
}
// The privilege: a heart under a small crown.
Painter Privilege() {
    return [](Canvas& canvas, const Frame& f) {
        Icon(kViolet, [](const Frame& g) {
            return HeartSign({g.x, g.y + g.h * 0.08f, g.w, g.h}, 0.72f);
        })(canvas, f);
        const Frame crown{f.x + f.w * 0.34f, f.y + f.h * 0.12f, f.w * 0.32f, f.h * 0.2f};
        Flat([crown](const Frame&) { return CrownSign(crown); }, kGold)(canvas, f);
    };
}
// The play package: a gift with a clock at its corner (a day of play).
Painter PlayPackage() {
    return [](Canvas& canvas, const Frame& f) {
        Icon(kViolet, [](const Frame& g) { return GiftSign({g.x, g.y + g.h * 0.04f, g.w, g.h}); })(canvas, f);
        const Frame corner{f.x + f.w * 0.56f, f.y + f.h * 0.56f, f.w * 0.42f, f.h * 0.42f};
        Icon(kGold, ClockSign, kInk)(canvas, corner);
    };
}
// A heap of `gems` diamonds, the front ones lower and larger.
Painter DiamondHeap(int gems) {
    struct Gem {
        float u, v, size;
    };
    static const std::vector<std::vector<Gem>> kHeaps = {
        {{0.5f, 0.5f, 0.7f}},
        {{0.36f, 0.44f, 0.5f}, {0.62f, 0.58f, 0.56f}},
        {{0.3f, 0.38f, 0.42f}, {0.7f, 0.38f, 0.42f}, {0.5f, 0.62f, 0.5f}},
        {{0.26f, 0.34f, 0.36f},
         {0.5f, 0.26f, 0.36f},
         {0.74f, 0.34f, 0.36f},
         {0.38f, 0.64f, 0.42f},
         {0.64f, 0.66f, 0.42f}},
    };
    return [gems](Canvas& canvas, const Frame& f) {
        for (const Gem& gem : kHeaps[static_cast<size_t>(gems - 1)]) {
            const float s = f.w * gem.size;
            const Frame at{f.x + f.w * gem.u - s / 2, f.y + f.h * gem.v - s / 2, s, s};
            Diamond()(canvas, at);
        }
    };
}
}  // namespace

UI_ATLAS_FAMILY(items, "UI/Common/Shapes") {
    return {
        {{"ticket"}, 96, 96, 0, Icon(kGreen, TicketSign)},
        {{"unlimited_revive"}, 96, 96, 0, Unlimited(kRed, [](const Frame& f) { return HeartSign(f, 0.8f); })},
        {{"unlimited_ball"}, 96, 96, 0, Unlimited(kBlue, BallSign)},
        {{"revive_privilege"}, 96, 96, 0, Privilege()},
        {{"tie_in_level"}, 96, 96, 0, Icon(kViolet, NoteSign)},
        {{"play_package"}, 96, 96, 0, PlayPackage()},
        {{"diamond_pack_1"}, 128, 128, 0, DiamondHeap(1)},
        {{"diamond_pack_2"}, 128, 128, 0, DiamondHeap(2)},
        {{"diamond_pack_3"}, 128, 128, 0, DiamondHeap(3)},
        {{"diamond_pack_4"}, 128, 128, 0, DiamondHeap(4)},
    };
}

}  // namespace tools::ui_atlas
