// Any template text ends in a template or a reason, never a crash; a
// template that reads is also built (or refused as too large) and torn down
// again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace {
struct FuzzProbe : engine::Behaviour {
    int count = 0;
    float speed = 0;
    std::string text;
    engine::Color tint;
    std::vector<int> numbers;
    engine::Ref<engine::Transform> anchor;
    std::vector<engine::Ref<engine::GameObject>> items;
};
}  // namespace

ENGINE_COMPONENT(FuzzProbe, "fuzz::Probe") {
    type.Field("count", &FuzzProbe::count);
    type.Field("speed", &FuzzProbe::speed);
    type.Field("text", &FuzzProbe::text);
    type.Field("tint", &FuzzProbe::tint);
    type.Field("numbers", &FuzzProbe::numbers);
    type.Field("anchor", &FuzzProbe::anchor);
    type.Field("items", &FuzzProbe::items);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetQuiet(true), engine::Resources::SetRoot("/nonexistent"), true);
    (void)quiet;
    std::string error;
    std::vector<std::string> problems;
    auto source = engine::Template::Read(std::string_view(reinterpret_cast<const char*>(data), size), "Fuzz",
                                         &error, &problems);
    if (!source) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    // A copy past the limits is refused (none): either way nothing crashes.
    auto asset = engine::Asset<engine::Template>::Adopt(std::move(source));
    (void)engine::Instantiate(asset);
    engine::test::ResetEngine();
    return 0;
}
