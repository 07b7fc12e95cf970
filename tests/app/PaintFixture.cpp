// paint_fixture OUT.png WIDTH HEIGHT [LEFT TOP RIGHT BOTTOM RRGGBB]...: a
// picture for layout_check's tests, boxes of plain colour (from the top-left
// corner, later ones over earlier ones) on black.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/media/Texture.h"

int main(int argc, char** argv) {
    if (argc < 4 || (argc - 4) % 5 != 0) {
        std::fprintf(stderr, "usage: paint_fixture OUT.png WIDTH HEIGHT [LEFT TOP RIGHT BOTTOM RRGGBB]...\n");
        return 2;
    }
    const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    engine::Texture2D picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.SetPixel(x, y, engine::Color(0, 0, 0, 1));
    for (int i = 4; i + 4 < argc; i += 5) {
        const unsigned long rgb = std::strtoul(argv[i + 4], nullptr, 16);
        const engine::Color colour(float((rgb >> 16) & 0xFF) / 255, float((rgb >> 8) & 0xFF) / 255,
                                   float(rgb & 0xFF) / 255, 1);
        // Rows are stored from the bottom.
        for (int y = std::atoi(argv[i + 1]); y < std::atoi(argv[i + 3]); ++y)
            for (int x = std::atoi(argv[i]); x < std::atoi(argv[i + 2]); ++x)
                picture.SetPixel(x, height - 1 - y, colour);
    }
    const auto bytes = picture.EncodeToPNG();
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return out ? 0 : 1;
}
