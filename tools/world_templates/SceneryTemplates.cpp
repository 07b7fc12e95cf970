#include "SceneryTemplates.h"

#include <string>
#include <utility>

namespace tools::templates {

namespace {

using P = game::PrefabName;

// What a block's top carries.
enum class SceneryCap { Flat, Step, Ball, Spike };

// One family: its names (a left and a right form step to opposite sides),
// its column's width across the track, how far it reaches up from its
// origin, and its top. The reach is the depth its themes raise it to less
// about a unit, so that a block under the track stays below the tiles.
struct SceneryFamily {
    std::vector<P> names;
    float width;
    float reach;
    SceneryCap cap;
};

const std::vector<SceneryFamily>& SceneryFamilies() {
    static const std::vector<SceneryFamily> families = {
        {{P::Block1}, 2.2f, 4.2f, SceneryCap::Flat},
        {{P::Block2}, 1.6f, 7.0f, SceneryCap::Flat},
        // Four units or more beside the centre line: it stands above the track.
        {{P::Block3L, P::Block3R}, 1.2f, 8.5f, SceneryCap::Step},
        {{P::Block4L, P::Block4R}, 1.8f, 6.9f, SceneryCap::Step},
        {{P::Block5}, 1.4f, 7.0f, SceneryCap::Ball},
        {{P::Block8L, P::Block8R}, 1.4f, 6.2f, SceneryCap::Spike},
        {{P::midground9}, 2.6f, 7.0f, SceneryCap::Flat},
        {{P::midground10L, P::midground10R}, 1.5f, 7.0f, SceneryCap::Step},
        {{P::midground11L, P::midground11R}, 2.0f, 6.6f, SceneryCap::Step},
        {{P::midground12L, P::midground12R}, 1.2f, 6.2f, SceneryCap::Spike},
        {{P::midground13L, P::midground13R}, 1.8f, 7.0f, SceneryCap::Step},
        {{P::midground14}, 1.6f, 13.0f, SceneryCap::Flat},
        {{P::midground15}, 2.0f, 11.0f, SceneryCap::Ball},
        {{P::midground16}, 1.8f, 7.0f, SceneryCap::Flat},
        {{P::midground19}, 1.0f, 6.2f, SceneryCap::Spike},
    };
    return families;
}

// How far below its origin the column goes on, into the fog.
constexpr float kSceneryFooting = 4.0f;
// Along the track a block fills most of its row.
constexpr float kSceneryLength = 0.9f;

Node SceneryBlock(std::string name, const SceneryFamily& family, float side) {
    Node root(std::move(name));
    const float height = family.reach + kSceneryFooting;
    root.Child(Part("block", Shape::Cube, {0, 0, kSceneryFooting - height * 0.5f},
                    {family.width, kSceneryLength, height}, "Midground"));
    const float top = -family.reach;
    switch (family.cap) {
        case SceneryCap::Flat:
            break;
        case SceneryCap::Step:
            // A narrower tier on one side of the top.
            root.Child(Part("step", Shape::Cube, {side * family.width * 0.25f, 0, top - 0.4f},
                            {family.width * 0.5f, kSceneryLength * 0.8f, 0.8f}, "Midground"));
            break;
        case SceneryCap::Ball:
            root.Child(Part("cap", Shape::Sphere, {0, 0, top - 0.35f}, {0.7f, 0.7f, 0.7f}, "Midground"));
            break;
        case SceneryCap::Spike: {
            Node spike =
                Part("cap", Shape::Gem, {0, 0, top - 0.35f}, {family.width * 0.8f, 0.7f, 0.8f}, "Midground");
            spike.Turned({90, 0, 0});
            root.Child(std::move(spike));
            break;
        }
    }
    return root;
}

}  // namespace

std::vector<TemplateEntry> SceneryEntries() {
    std::vector<TemplateEntry> entries;
    for (const SceneryFamily& family : SceneryFamilies())
        for (size_t i = 0; i < family.names.size(); ++i) {
            const float side = family.names.size() > 1 && i == 0 ? -1.0f : 1.0f;
            entries.push_back({family.names[i], [&family, side](std::string n) {
                                   return SceneryBlock(std::move(n), family, side);
                               }});
        }
    return entries;
}

}  // namespace tools::templates
