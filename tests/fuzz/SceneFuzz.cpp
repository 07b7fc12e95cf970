// A scene file from arbitrary text: a scene that is built and torn down
// again, or a reason, never a crash.

#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/TreeBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    std::string error;
    std::vector<std::string> problems;
    auto scene = engine::SceneFile::Read(fuzz::Text(data, size), "Fuzz", &error, &problems);
    if (!scene) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    (void)scene->Build();
    engine::test::ResetEngine();
    return 0;
}
