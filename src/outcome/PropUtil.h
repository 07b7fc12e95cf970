#pragma once
// The player's item inventory.

namespace game::PropUtil {

// The current ball count (item 1); 10 when the stored count cannot be read.
int Get_Ball();

}  // namespace game::PropUtil
