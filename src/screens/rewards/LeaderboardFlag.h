#pragma once
// The country flag of a leaderboard row or of the player's own panel: the
// code "Default" shows the built-in flag "Leaderboard/default"; any other
// code (made safe for a file name first) reads "<code>.png" of the unpacked
// flag folder: when it exists and decodes, the flag shows it and the code
// label is hidden; otherwise the flag is hidden and the code label stays.
// Also the name and code a row shows.

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace game::LeaderboardFlag {

inline constexpr const char* kDefaultCode = "Default";
inline constexpr const char* kDefaultFlag = "Leaderboard/default";

void Show(const engine::Ref<ui::TextureWidget>& flag, const engine::Ref<ui::Label>& codeLabel,
          const std::string& country);

// The name and country code a row shows: the row's own, except that the
// player's own row shows the stored leaderboard name and code where set.
struct ShownIdentity {
    std::string name, code;
};
ShownIdentity Shown(const std::string& country, const std::string& name, bool isMy);

}  // namespace game::LeaderboardFlag
