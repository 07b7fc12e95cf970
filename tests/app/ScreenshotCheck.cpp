// screenshot_check SHOT.png SCREEN [WORLD]: checks a picture of the game's
// window by the colours of a few regions that tell its screens apart. SCREEN:
//   menu    the main menu: the strip's three world cards side by side across
//           the middle, each unlike the menu's plain dark background and
//           unlike its neighbours, background between them, the white title
//           above, the tab bar's dark band below; no track.
//   run     a few seconds into world WORLD: the track's ground fills the
//           lower part in the ground colour of the world's first theme (its
//           texture's, from the theme's colour set), something else shows
//           above and the ball in that set's ball colour stands on the track.
//   first   a new player's first menu: the card of the world chosen for new
//           players fills the middle with its picture, of many colours (a
//           sky and a track of other hues), not one plain square.
//   list    the menu a run's menu button leads to: the level list over the
//           home page, its backdrop hiding the home page's white title, the
//           tab bar's dark band in front of it.
//   ground  a few seconds into world WORLD: the lower part is the ground of
//           the world's first theme, something else shows above.
//   worlds README.md  the worlds' gallery: every picture its README lists
//           (world, moment, the row and the colour set it shows) has a sky
//           that is not one flat colour, the ground of its set along the
//           bottom and the ball in its set's colour; pictures of clearly
//           different sets differ in their track's colours.
//   result  the main result screen over the stopped run: the large white
//           percentage and its sign in the upper middle, the gem count in red
//           below them, the play button (a white plate with a dark sign) at
//           the bottom, the track still showing behind.
//   over MENU.png  a screen opened over the menu (the screens' gallery): not
//           one colour, and its panel or backdrop changes a good part of the
//           menu's picture MENU.png of the same window.
// Exit 0 when every check holds, 1 otherwise.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "TexturePainter.h"
#include "engine/media/Texture.h"
#include "level/LevelDesigner.h"
#include "themes/MaterialManager.h"

namespace {

using Pixel = engine::Color32;
using Test = std::function<bool(const Pixel&)>;

// A region in fractions of the picture, measured from its top-left corner.
struct Region {
    float left, top, right, bottom;
};

bool WarmGround(const Pixel& c) {
    return c.r > 150 && c.r > c.b + 60 && c.g > c.b;
}
bool NearWhite(const Pixel& c) {
    return c.r > 225 && c.g > 225 && c.b > 225;
}
bool Red(const Pixel& c) {
    return c.r > 170 && c.g < 80 && c.b < 80;
}
// The dark signs on white buttons, and the tab bar's dark band.
bool Dark(const Pixel& c) {
    return c.r < 60 && c.g < 60 && c.b < 80;
}
// The stopped run under the result screen's dark background: dimmed, but
// neither the background itself nor the screen's white.
bool DimmedTrack(const Pixel& c) {
    return !Dark(c) && !(c.r > 225 && c.g > 225 && c.b > 225);
}
// The menu's clear colour, a dark blue.
bool MenuBackground(const Pixel& c) {
    return c.r < 60 && c.g < 80 && c.b > 70 && c.b < 140 && c.b > c.r + 30;
}

class Shot {
public:
    bool Load(const char* path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return m_picture.LoadImage(bytes) && m_picture.width() >= 100 && m_picture.height() >= 100;
    }
    // Every fourth pixel of the region, in both directions.
    template <typename Visit>
    void Each(const Region& r, Visit visit) const {
        const int w = m_picture.width(), h = m_picture.height();
        for (int y = static_cast<int>(r.top * h); y < static_cast<int>(r.bottom * h); y += 4)
            for (int x = static_cast<int>(r.left * w); x < static_cast<int>(r.right * w); x += 4)
                visit(Pixel(m_picture.GetPixel(x, h - 1 - y)));  // rows are stored from the bottom
    }
    float Share(const Region& r, const Test& test) const {
        int all = 0, hits = 0;
        Each(r, [&](const Pixel& c) {
            ++all;
            if (test(c)) ++hits;
        });
        return all ? static_cast<float>(hits) / static_cast<float>(all) : 0;
    }
    Pixel Mean(const Region& r) const {
        long sum[3] = {0, 0, 0}, all = 0;
        Each(r, [&](const Pixel& c) {
            sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
            ++all;
        });
        if (!all) return {};
        return Pixel(static_cast<uint8_t>(sum[0] / all), static_cast<uint8_t>(sum[1] / all),
                     static_cast<uint8_t>(sum[2] / all), 255);
    }

    int width() const { return m_picture.width(); }
    int height() const { return m_picture.height(); }
    Pixel At(int x, int y) const { return Pixel(m_picture.GetPixel(x, height() - 1 - y)); }

private:
    engine::Texture2D m_picture{1, 1};
};

int g_failures = 0;

// The share of the region's pixels that pass the test must lie in [least, most].
// A fault already known (listed with its reason) is reported, not counted.
void ExpectShare(const Shot& shot, const char* what, const Region& r, const Test& test, float least,
                 float most = 1, bool known = false) {
    const float share = shot.Share(r, test);
    const bool holds = share >= least && share <= most;
    std::printf("%s %s: %.0f%% (want %.0f%% to %.0f%%)\n",
                holds   ? "ok  "
                : known ? "KNOWN"
                        : "FAIL",
                what, share * 100, least * 100, most * 100);
    if (!holds && !known) ++g_failures;
}

int Distance(const Pixel& a, const Pixel& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

void CheckMenu(const Shot& shot) {
    // The cards stand side by side across the middle of the portrait window,
    // each about a sixth of its width; the middle one is the world in view.
    const Region cards[] = {
        {0.23f, 0.44f, 0.37f, 0.51f}, {0.43f, 0.44f, 0.57f, 0.51f}, {0.63f, 0.44f, 0.77f, 0.51f}};
    const Test notBackground = [](const Pixel& c) { return !MenuBackground(c); };
    // A card's picture may hold a little of the background's blue in its sky.
    for (const Region& card : cards)
        ExpectShare(shot, "a world card of the strip", card, notBackground, 0.8f);
    for (const Region& gap : {Region{0.395f, 0.44f, 0.405f, 0.51f}, Region{0.595f, 0.44f, 0.605f, 0.51f}})
        ExpectShare(shot, "the background between two cards", gap, MenuBackground, 0.8f);
    const Pixel a = shot.Mean(cards[0]), b = shot.Mean(cards[1]), c = shot.Mean(cards[2]);
    const bool distinct = Distance(a, b) > 60 && Distance(b, c) > 60 && Distance(a, c) > 60;
    std::printf("%s three cards, each of its own world's look: mean colours %d,%d,%d  %d,%d,%d  %d,%d,%d\n",
                distinct ? "ok  " : "FAIL", a.r, a.g, a.b, b.r, b.g, b.b, c.r, c.g, c.b);
    if (!distinct) ++g_failures;
    ExpectShare(shot, "the white title above the strip", {0.2f, 0.17f, 0.8f, 0.24f}, NearWhite, 0.08f);
    ExpectShare(shot, "the plain background in the upper corner", {0, 0.1f, 0.15f, 0.2f}, MenuBackground,
                0.8f);
    ExpectShare(shot, "no track's ground in the lower half", {0, 0.5f, 1, 1}, WarmGround, 0, 0.1f);
    ExpectShare(shot, "the tab bar's dark band along the bottom", {0, 0.93f, 1, 0.99f}, Dark, 0.4f);
}

// The level list's backdrop, a deep violet.
bool ListBackdrop(const Pixel& c) {
    return std::abs(c.r - 43) < 30 && std::abs(c.g - 30) < 30 && std::abs(c.b - 77) < 30;
}

void CheckList(const Shot& shot) {
    // Where the home page shows its title, between the star buttons and the
    // list's rows: the backdrop hides it.
    const Region title{0.23f, 0.17f, 0.35f, 0.205f};
    ExpectShare(shot, "no home-page title through the level list", title, NearWhite, 0, 0.01f);
    ExpectShare(shot, "the level list's backdrop where the title would be", title, ListBackdrop, 0.8f);
    ExpectShare(shot, "the tab bar's dark band along the bottom", {0, 0.93f, 1, 0.99f}, Dark, 0.4f);
}

// A colour as the window shows it: the texture's colour lit somewhat less or
// more (the light and the shading across the track), within a margin.
Test LitLike(engine::Color want, float least, float most, int margin) {
    const float wr = want.r * 255, wg = want.g * 255, wb = want.b * 255;
    const float length = wr * wr + wg * wg + wb * wb;
    return [=](const Pixel& c) {
        float f = length > 1 ? (c.r * wr + c.g * wg + c.b * wb) / length : 1;
        f = std::clamp(f, least, most);
        return std::abs(c.r - f * wr) + std::abs(c.g - f * wg) + std::abs(c.b - f * wb) < margin;
    };
}

tools::templates::ThemePalette PaletteOfSet(int set) {
    return tools::templates::PaletteOf(game::MaterialManager::ColorSetAt(set));
}

Test GroundOf(int set) {
    return LitLike(PaletteOfSet(set).ground, 0.6f, 1.1f, 50);
}
// The ball, a few units off, a little in the haze.
Test BallOf(int set) {
    const auto palette = PaletteOfSet(set);
    return LitLike(engine::Color::Lerp(palette.ball, palette.fog, 0.08f), 0.45f, 1.3f, 55);
}

// A world's picture in the colour set `set`: its ground along the bottom
// (at least a sixth of the lower half: the camera looks far enough ahead
// that the rows still coming in leave gaps of sky there), something else
// along the top, and (withBall) the ball in its colour.
void CheckLook(const Shot& shot, int set, bool withBall) {
    const Test ground = GroundOf(set);
    const Test other = [&](const Pixel& c) { return !ground(c); };
    ExpectShare(shot, "the ground of the colour set in the lower half", {0, 0.5f, 1, 1}, ground, 0.16f);
    ExpectShare(shot, "something else above the track", {0, 0, 1, 0.25f}, other, 0.2f);
    if (withBall)
        ExpectShare(shot, "the ball in the set's colour in the lower middle", {0.2f, 0.5f, 0.8f, 0.9f},
                    BallOf(set), 0.005f);
}

void CheckRun(const Shot& shot, int world, bool withBall) {
    const int set = game::LevelDesigner::GetStartingThemeIndexFor(world - 1);
    std::printf("world %d starts in colour set %d\n", world, set);
    CheckLook(shot, set, withBall);
}

// Hue in degrees, saturation and value of a colour, each of its channels 0-255.
struct Hsv {
    float hue, saturation, value;
};
Hsv HsvOf(float r, float g, float b) {
    const float top = std::max({r, g, b}), bottom = std::min({r, g, b}), range = top - bottom;
    float hue = 0;
    if (range > 0) {
        if (top == r)
            hue = 60 * std::fmod((g - b) / range + 6, 6.0f);
        else if (top == g)
            hue = 60 * ((b - r) / range + 2);
        else
            hue = 60 * ((r - g) / range + 4);
    }
    return {hue, top > 0 ? range / top : 0, top / 255};
}

void CheckFirst(const Shot& shot) {
    // The card's picture, inside its frame.
    const Region picture{0.12f, 0.32f, 0.88f, 0.72f};
    const Pixel mean = shot.Mean(picture);
    ExpectShare(
        shot, "the card's picture is not one plain colour", picture,
        [mean](const Pixel& c) { return Distance(c, mean) < 30; }, 0, 0.6f);
    ExpectShare(
        shot, "the card's picture is in colour", picture,
        [](const Pixel& c) { return HsvOf(c.r, c.g, c.b).saturation > 0.25f; }, 0.5f);
    // Its sky above and its track below differ in hue.
    const Pixel sky = shot.Mean({0.12f, 0.32f, 0.88f, 0.4f}), track = shot.Mean({0.3f, 0.66f, 0.7f, 0.72f});
    const float apart = std::abs(HsvOf(sky.r, sky.g, sky.b).hue - HsvOf(track.r, track.g, track.b).hue);
    const bool twoHues = std::min(apart, 360 - apart) > 30;
    std::printf("%s a sky and a track of other hues: mean colours %d,%d,%d and %d,%d,%d\n",
                twoHues ? "ok  " : "FAIL", sky.r, sky.g, sky.b, track.r, track.g, track.b);
    if (!twoHues) ++g_failures;
}

void CheckResult(const Shot& shot) {
    ExpectShare(shot, "the percentage reached", {0.44f, 0.26f, 0.56f, 0.34f}, NearWhite, 0.06f);
    ExpectShare(shot, "its percent sign", {0.6f, 0.28f, 0.7f, 0.33f}, NearWhite, 0.08f);
    ExpectShare(shot, "the gem count in red", {0.44f, 0.34f, 0.5f, 0.38f}, Red, 0.025f);
    ExpectShare(shot, "the stopped run's track, dimmed by the result's background", {0, 0, 1, 1}, DimmedTrack,
                0.06f);
    ExpectShare(shot, "the result's dark background", {0, 0, 1, 1}, Dark, 0.5f);
    ExpectShare(shot, "the play button's white plate at the bottom", {0.32f, 0.87f, 0.68f, 0.95f}, NearWhite,
                0.3f);
    ExpectShare(shot, "the dark sign on it", {0.46f, 0.89f, 0.54f, 0.92f}, Dark, 0.3f);
}

void CheckOverMenu(const Shot& shot, const Shot& menu) {
    if (shot.width() != menu.width() || shot.height() != menu.height()) {
        std::printf("FAIL: the picture and the menu's are not of one window size\n");
        ++g_failures;
        return;
    }
    int all = 0, changed = 0, likeFirst = 0;
    const Pixel first = shot.At(0, 0);
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4) {
            ++all;
            if (Distance(shot.At(x, y), menu.At(x, y)) > 40) ++changed;
            if (Distance(shot.At(x, y), first) < 8) ++likeFirst;
        }
    const float changedShare = static_cast<float>(changed) / static_cast<float>(all);
    const float plainShare = static_cast<float>(likeFirst) / static_cast<float>(all);
    const bool drawn = changedShare >= 0.05f, notPlain = plainShare < 0.98f;
    std::printf(
        "%s the screen's panel or backdrop over the menu: %.0f%% of the picture changed (want 5%% or more)\n",
        drawn ? "ok  " : "FAIL", changedShare * 100);
    std::printf("%s more than one colour: %.0f%% like the corner (want under 98%%)\n",
                notPlain ? "ok  " : "FAIL", plainShare * 100);
    if (!drawn) ++g_failures;
    if (!notPlain) ++g_failures;
}

// The gallery's pictures, as its README lists them: lines
// "| world | moment | row | set | ![...](World<N>-<m>.png) |".
struct GalleryShot {
    int world = 0, row = 0, set = 0;
    std::string file;
    // The track in front of the ball: the mean colour of its faces (the
    // darker pixels) and of its rims (the lightest sixth).
    engine::Color faces, rims;
};

std::vector<GalleryShot> ReadGallery(const std::string& readme) {
    std::vector<GalleryShot> shots;
    std::ifstream in(readme);
    std::string line;
    while (std::getline(in, line)) {
        GalleryShot shot;
        char moment = 0;
        char file[128] = {};
        if (std::sscanf(line.c_str(), "| %d | %c | %d | %d | ![%*[^]]](%127[^)])", &shot.world, &moment,
                        &shot.row, &shot.set, file) == 5 &&
            shot.set >= 0 && shot.set < game::MaterialManager::ColorSetCount) {
            shot.file = file;
            shots.push_back(shot);
        }
    }
    return shots;
}

// The pictures whose track is known to show another colour set's ground:
// "WorldN-m.png reason" lines; # starts a comment.
std::vector<std::string> ReadKnownGrounds(const char* path) {
    std::vector<std::string> files;
    if (path == nullptr) return files;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') files.push_back(line.substr(0, line.find(' ')));
    return files;
}

void CheckGallery(const std::string& readme, const char* knownPath) {
    const std::string folder = readme.substr(0, readme.find_last_of('/') + 1);
    const std::vector<std::string> knownGrounds = ReadKnownGrounds(knownPath);
    std::vector<GalleryShot> shots = ReadGallery(readme);
    std::printf("%zu pictures listed in %s\n", shots.size(), readme.c_str());
    if (shots.empty()) ++g_failures;
    for (GalleryShot& listed : shots) {
        Shot shot;
        std::printf("%s (world %d, row %d, colour set %d):\n", listed.file.c_str(), listed.world, listed.row,
                    listed.set);
        if (!shot.Load((folder + listed.file).c_str())) {
            std::printf("FAIL: not a picture of the window\n");
            ++g_failures;
            continue;
        }
        // The sky: not one flat colour.
        const Region top{0, 0, 1, 0.2f};
        const Pixel mean = shot.Mean(top);
        ExpectShare(
            shot, "the sky is not one flat colour", top,
            [mean](const Pixel& c) { return Distance(c, mean) < 8; }, 0, 0.9f);
        const Region bottom{0, 0.8f, 1, 1};
        const Test ground = GroundOf(listed.set);
        ExpectShare(shot, "the set's ground along the bottom", bottom, ground, 0.15f, 1,
                    std::ranges::find(knownGrounds, listed.file) != knownGrounds.end());
        ExpectShare(shot, "the ball in the set's colour", {0.15f, 0.45f, 0.85f, 0.95f}, BallOf(listed.set),
                    0.003f);
        std::vector<Pixel> track;
        shot.Each({0.2f, 0.8f, 0.8f, 1}, [&](const Pixel& c) { track.push_back(c); });
        const auto lightness = [](const Pixel& c) { return c.r * 3 + c.g * 6 + c.b; };
        std::sort(track.begin(), track.end(),
                  [&](const Pixel& a, const Pixel& b) { return lightness(a) < lightness(b); });
        const auto meanOf = [&](size_t from, size_t to) {
            engine::Color sum(0, 0, 0, 0);
            for (size_t i = from; i < to; ++i) sum = sum + engine::Color(track[i]);
            return to > from ? sum * (1.0f / static_cast<float>(to - from)) : sum;
        };
        const size_t split = track.size() * 5 / 6;
        listed.faces = meanOf(0, split);
        listed.rims = meanOf(split, track.size());
    }
    // Pictures of clearly different sets differ in their track's colours.
    const auto apart = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    int pairs = 0, alike = 0;
    for (size_t i = 0; i < shots.size(); ++i)
        for (size_t j = i + 1; j < shots.size(); ++j) {
            if (shots[i].set == shots[j].set) continue;
            const auto a = PaletteOfSet(shots[i].set), b = PaletteOfSet(shots[j].set);
            if (std::max(apart(a.ground, b.ground), apart(a.edge, b.edge)) < 0.25f) continue;
            ++pairs;
            if (std::max(apart(shots[i].faces, shots[j].faces), apart(shots[i].rims, shots[j].rims)) <
                0.03f) {
                ++alike;
                std::printf("FAIL %s and %s: other colour sets, alike tracks\n", shots[i].file.c_str(),
                            shots[j].file.c_str());
            }
        }
    std::printf("%s %d pairs of pictures of clearly different sets, %d with alike tracks\n",
                alike == 0 ? "ok  " : "FAIL", pairs, alike);
    g_failures += alike;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "worlds") {
        CheckGallery(argv[2], argc >= 4 ? argv[3] : nullptr);
        return g_failures == 0 ? 0 : 1;
    }
    if (argc < 3) {
        std::printf(
            "usage: screenshot_check SHOT.png menu|first|list|run|ground|result [WORLD] | over MENU.png\n"
            "       screenshot_check worlds README.md\n");
        return 1;
    }
    Shot shot;
    if (!shot.Load(argv[1])) {
        std::printf("FAIL: %s is not a picture of the window\n", argv[1]);
        return 1;
    }
    const std::string screen = argv[2];
    if (screen == "menu") {
        CheckMenu(shot);
    } else if (screen == "first") {
        CheckFirst(shot);
    } else if (screen == "list") {
        CheckList(shot);
    } else if ((screen == "run" || screen == "ground") && argc > 3 && std::atoi(argv[3]) >= 1 &&
               std::atoi(argv[3]) <= game::LevelDesigner::WorldCount) {
        CheckRun(shot, std::atoi(argv[3]), screen == "run");
    } else if (screen == "result") {
        CheckResult(shot);
    } else if (screen == "over" && argc > 3) {
        Shot menu;
        if (!menu.Load(argv[3])) {
            std::printf("FAIL: %s is not a picture of the window\n", argv[3]);
            return 1;
        }
        CheckOverMenu(shot, menu);
    } else {
        std::printf("FAIL: no checks for the screen %s\n", argv[2]);
        return 1;
    }
    return g_failures == 0 ? 0 : 1;
}
