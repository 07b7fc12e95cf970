/*
 * Times Instantiate on a template of 50 objects that is written as JSON text and parsed once,
 * before the loop. The registered Tile component gives every copy fields of several kinds to fill.
 * Copies gather in batches that are destroyed with the timer paused.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/ComponentRegistry.h"

namespace {

struct Tile : engine::Behaviour {
    int value = 0;
    float speed = 0;
    std::string label;
    engine::Vector3 offset;
    engine::Ref<engine::GameObject> link;
};

// The type name and field names here must match the strings in the template text below, which
// names its components and values by them.
ENGINE_COMPONENT(Tile, "bench::Tile") {
    type.Field("value", &Tile::value);
    type.Field("speed", &Tile::speed);
    type.Field("label", &Tile::label);
    type.Field("offset", &Tile::offset);
    type.Field("link", &Tile::link);
}

// A root with 7 rows of 7 tiles: 50 objects, each with a component whose
// fields take values and a reference to the root.
std::string FiftyObjectTemplate() {
    // Leaves the object's closing brace off: a tile gets just "}", while a row first gets its
    // children list.
    auto node = [](int id) {
        return R"({"id":)" + std::to_string(id) + R"(,"name":"Tile)" + std::to_string(id) +
               R"(","transform":{"p":[1,0,2]},"components":[{"type":"bench::Tile","fields":{"value":)" +
               std::to_string(id) + R"(,"speed":1.5,"label":"tile","offset":[0,1,0],"link":{"$ref":1}}}])";
    };
    std::string rows;
    int id = 2;
    for (int row = 0; row < 7; ++row) {
        std::string tiles;
        // The row takes its id before its tiles do: row 0 is 2 with tiles 3 to 8, row 1 is 9, and
        // the last tile is 50.
        int rowId = id++;
        for (int column = 0; column < 6; ++column) tiles += (column ? "," : "") + node(id++) + "}";
        rows += (row ? "," : "") + node(rowId) + R"(,"children":[)" + tiles + "]}";
    }
    return R"({"format":"tpl1","root":{"id":1,"name":"Board","children":[)" + rows + "]}}";
}

}  // namespace

// One Instantiate of a 50-object template: what the track pools pay for
// each piece they build.
static void BM_InstantiateFiftyObjectTemplate(benchmark::State& state) {
    engine::test::TreeBuilder tree;
    std::string error;
    auto source = engine::Asset<engine::Template>::Adopt(
        engine::Template::Read(FiftyObjectTemplate(), "Board", &error));
    std::vector<engine::Ref<engine::GameObject>> made;
    for (auto _ : state) {
        made.push_back(engine::Instantiate(source));
        // Caps the live copies at 200, or 10,000 objects, and keeps their teardown and the frame
        // after it out of the measured time.
        if (made.size() == 200) {
            state.PauseTiming();
            for (auto& object : made) engine::Destroy(object);
            made.clear();
            tree.Frame();
            state.ResumeTiming();
        }
    }
}
// The fixed 10,000 iterations make exactly 50 batches of 200, so the last batch is also cleared
// inside the loop.
BENCHMARK(BM_InstantiateFiftyObjectTemplate)->Iterations(10000)->Unit(benchmark::kMicrosecond);
