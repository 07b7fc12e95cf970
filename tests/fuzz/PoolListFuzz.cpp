// A world's pool list (and the template path list, of the same line form)
// from arbitrary text: its lines, or an error naming the bad line, never a
// crash; an error's text holds no raw bytes of the file.

#include <stdexcept>
#include <string>

#include "FuzzInput.h"
#include "track/InfoText.h"

namespace {
void CheckMessage(const std::string& message) {
    for (char c : message)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n') __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    const std::string_view text = fuzz::Text(data, size);
    for (bool withCount : {true, false}) {
        try {
            (void)game::InfoText::PoolLines(text, "BufferInfo/geoBuffer1", withCount);
        } catch (const std::runtime_error& error) {
            CheckMessage(error.what());
        }
    }
    int lineNumber = 0;
    for (std::string_view line : game::InfoText::Lines(text)) {
        ++lineNumber;
        try {
            auto fields = game::InfoText::FieldsOf(line, 2, "PrefabInfo/prefabNameToPath", lineNumber);
            (void)game::InfoText::ParseName(fields[0], "PrefabInfo/prefabNameToPath", lineNumber);
        } catch (const std::runtime_error& error) {
            CheckMessage(error.what());
        }
    }
    return 0;
}
