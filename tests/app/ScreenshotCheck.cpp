// screenshot_check SHOT.png [WORLD]: checks a window's screenshot a few
// seconds into world 1 (or 2): the track's ground fills the lower part of
// the picture in the world's own look (the warm ground of world 1's first
// theme, the violet of world 2's), the sky shows above it, and the ball
// stands on the track (near-white pixels in the middle). Exit 0 when every
// check holds, 1 otherwise.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/Texture.h"

namespace {

struct Counts {
    int ground = 0, sky = 0, ball = 0, all = 0;
};

// The ground of the world's first theme: warm in world 1, violet in world 2.
bool IsGround(const engine::Color32& c, bool violet) {
    if (violet) return c.b > 200 && c.r > 100 && c.r > c.g;
    return c.r > 150 && c.r > c.b + 60 && c.g > c.b;
}

// Counts every fourth pixel of the rows from `from` to `to` (fractions of
// the height from the bottom) and of the middle third of the columns when
// `middle` is set.
Counts Count(const engine::Texture2D& shot, float from, float to, bool middle, bool violet) {
    Counts counts;
    const int w = shot.width(), h = shot.height();
    for (int y = static_cast<int>(from * h); y < static_cast<int>(to * h); y += 4)
        for (int x = middle ? w / 3 : 0; x < (middle ? w * 2 / 3 : w); x += 4) {
            const engine::Color32 c(shot.GetPixel(x, y));
            ++counts.all;
            if (IsGround(c, violet)) ++counts.ground;
            if (c.b > c.r + 30 && !IsGround(c, violet)) ++counts.sky;
            if (c.r > 225 && c.g > 225 && c.b > 225) ++counts.ball;
        }
    return counts;
}

bool Expect(bool holds, const char* what) {
    if (!holds) std::printf("FAIL: %s\n", what);
    return holds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: screenshot_check SHOT.png [WORLD]\n");
        return 1;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Texture2D shot(1, 1);
    if (!shot.LoadImage(bytes) || shot.width() < 100 || shot.height() < 100) {
        std::printf("FAIL: %s is not a picture of the window\n", argv[1]);
        return 1;
    }
    const bool violet = argc > 2 && std::strcmp(argv[2], "2") == 0;
    const Counts lower = Count(shot, 0, 0.5f, false, violet);
    const Counts upper = Count(shot, 0.75f, 1, false, violet);
    const Counts middle = Count(shot, 0.1f, 0.6f, true, violet);
    std::printf("ground %d/%d below, sky %d/%d above, ball %d/%d in the middle\n", lower.ground, lower.all,
                upper.sky, upper.all, middle.ball, middle.all);
    // The window runs on real frame times, so the frame's place in the world
    // varies a little: the bounds are loose.
    bool ok = Expect(lower.ground * 3 > lower.all, "too little of the track's ground in the lower half");
    ok = Expect(upper.sky * 5 > upper.all, "no sky above the track") && ok;
    ok = Expect(middle.ball * 50 > middle.all, "no ball on the track") && ok;
    return ok ? 0 : 1;
}
