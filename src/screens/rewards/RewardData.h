#pragma once
// One reward: an item of the inventory, how many of it, and the sprite of
// its icon (the reward icon widget picks the atlas from the item id).

#include <string>

namespace game {

struct RewardData {
    int prop_Id = 0;
    int num = 0;
    std::string spriteName;

    int Prop_Id() const { return prop_Id; }
    int Num() const { return num; }
    const std::string& SpriteName() const { return spriteName; }

    bool operator==(const RewardData&) const = default;
};

}  // namespace game
