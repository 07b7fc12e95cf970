// table_compiler <source.json> <output folder>: writes the table's binary
// file, <output folder>/<file name>.bytes. Exit status 1 on a refused source.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "TableCompiler.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: table_compiler <source.json> <output folder>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::stringstream source;
    source << in.rdbuf();
    std::string error;
    const auto result = tools::TableCompiler::Compile(source.str(), error);
    if (!result) {
        std::cerr << argv[1] << ": " << error << "\n";
        return 1;
    }
    std::filesystem::create_directories(argv[2]);
    const auto output = std::filesystem::path(argv[2]) / (result->file + ".bytes");
    std::ofstream out(output, std::ios::binary);
    out.write(reinterpret_cast<const char*>(result->bytes.data()),
              static_cast<std::streamsize>(result->bytes.size()));
    if (!out) {
        std::cerr << output.string() << ": cannot be written\n";
        return 1;
    }
    return 0;
}
