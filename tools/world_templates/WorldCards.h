#pragma once
// The pictures of the menu's world cards: for each world a card picture and
// a smaller, dimmed thumbnail (the card of a world whose data is not on the
// device yet), drawn in the look of the world's first colour theme: its sky
// from the camera colour down to the fog, the five-lane track in perspective
// in its ground colour with the tiles' seams, a few obstacles of the forms
// the theme gives its track and the white ball. No text: the card draws the
// world's name itself.
//
// The pictures reach the device in the level repository's built-in archive
// (the native loader reads the repository's files); the material manager's
// world picture lists name them by path and size (WorldCardEntry). The new
// level card's picture "world94" is world 94's card picture.

#include <string>
#include <vector>

#include "WorldLook.h"

namespace tools::templates {

inline constexpr int kWorldCardSize = 384;
inline constexpr int kWorldThumbnailSize = 192;
inline constexpr const char* kNewLevelPicture = "world94";

// The picture's file without its extension (a .png), relative to the
// player's data folder where the archive is unpacked:
// Repositorys/ANDROID/Resources/Cards/Show<N> or Thumbnail<N>.
std::string WorldCardPath(int world, bool thumbnail);
// Its entry in the material manager's picture lists: path|width|height.
std::string WorldCardEntry(int world, bool thumbnail);

// The picture of a world (any world of the design data), as PNG bytes.
std::vector<uint8_t> WorldCardPicture(int world, bool thumbnail);

// Both pictures of every given world that the manager's lists can name
// (worlds past its picture table get none), paths without extension.
std::vector<TextureFile> WorldCards(const std::vector<int>& worlds);

// The manager's lists for the given worlds: index world-1, an empty entry
// for a world without pictures.
std::vector<std::string> WorldCardEntries(const std::vector<int>& worlds, bool thumbnail);

}  // namespace tools::templates
