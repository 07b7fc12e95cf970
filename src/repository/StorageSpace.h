#pragma once
// Free space on the storage that holds the repository, as the phone's side
// reports it ("getPathMemory" with the persistent data folder). The desktop
// stand-in answers the real free bytes; a bridge that is off answers -1.
// ReplaceController's free-space tests and the file operations' disk-full
// messages both read it here.

#include <cstdint>

namespace game::StorageSpace {

// The bridge's answer in bytes; negative when it has none.
int64_t PathMemory();
// The free bytes as a float, 0 when the answer is below 1; logged.
float LaveMem();

}  // namespace game::StorageSpace
