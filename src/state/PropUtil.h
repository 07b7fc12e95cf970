#pragma once
// The player's item inventory: each item's count lives enciphered in the
// stored settings under the item table's `key` of that item.

namespace game::PropUtil {

inline constexpr int COLOR_BALL_ID = 15;

// The current ball count (item 1); 10 when the stored count cannot be read.
int Get_Ball();
// The owned count of an item; 0 when the item is unknown or its stored count
// cannot be deciphered or read.
int getPropCount(int id);
// Stores the smaller of ballnum and the tower's cap as the colour-ball count
// (item 15), then raises the item-change event with 15.
void Set_Play_Color_Ball(int ballnum);

}  // namespace game::PropUtil
