// layout_cipher encipher|decipher <input file> <output file>: writes the
// Base64 DES text of a layout text (or the layout text of one), under the
// build's key and initialisation vector. Exit status 1 when a file cannot be
// read or written or the text does not decipher, 2 on a bad command line.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "BuildSettings.h"
#include "persistence/SystemSafety.h"

namespace {

std::optional<std::string> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFile(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    std::string_view mode = argc == 4 ? argv[1] : "";
    if (mode != "encipher" && mode != "decipher") {
        std::fprintf(stderr, "usage: layout_cipher encipher|decipher <input file> <output file>\n");
        return 2;
    }
    std::optional<std::string> input = ReadFile(argv[2]);
    if (!input) {
        std::fprintf(stderr, "layout_cipher: cannot read %s\n", argv[2]);
        return 1;
    }
    using game::SystemSafety;
    namespace settings = game::BuildSettings;
    std::string output;
    if (mode == "encipher") {
        output = SystemSafety::StringEncryptByDES(*input, settings::DES_KEY, settings::DES_IV);
    } else {
        // The decipher gives its input back when it fails.
        output = SystemSafety::StringDecryptByDES(*input, settings::DES_KEY, settings::DES_IV);
        if (output == *input && !input->empty()) {
            std::fprintf(stderr, "layout_cipher: %s does not decipher\n", argv[2]);
            return 1;
        }
    }
    if (!WriteFile(argv[3], output)) {
        std::fprintf(stderr, "layout_cipher: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
