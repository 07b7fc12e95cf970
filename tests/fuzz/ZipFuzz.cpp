// Zip extraction on arbitrary bytes, as the repository extracts its archive:
// any archive ends in its files under the target folder or a raised error,
// never a crash, and never a file outside that folder.

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "FuzzInput.h"
#include "engine/io/ApplicationInfo.h"
#include "repository/Zip.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    static const fs::path root = fs::path(engine::Application::persistentDataPath()) / "zip_fuzz";
    const fs::path archive = root / "in.mz";
    const fs::path target = root / "out";
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(archive, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    try {
        (void)game::Zip::UnZip(archive.string(), target.string() + "/");
    } catch (const std::exception&) {
    }
    // Everything written lies in the target folder, beside the archive.
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.path() != archive && entry.path() != target) __builtin_trap();
    fs::remove_all(root);
    return 0;
}
