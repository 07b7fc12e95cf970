#pragma once
// The desktop's native texture loader: fills an existing texture, named by
// its native handle, from an image file (PNG or JPEG). The loader copies the
// path and takes the size from the target texture, never from the sizes it
// is passed (callers pass them in either order); an image of another size is
// scaled to fit. A synchronous load is filled at render event 2, which its
// caller issues right after; every other load (and a synchronous one whose
// event never comes) is filled at the platform stage of the next frame.
//
// Files are read only from inside the allowed folder (the player's data
// folder, where the level repository lives); any other path is refused.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::NativeTexture {

// Results: 0 accepted, -1 refused (logged). Callers may ignore them.
int SetTextureData(std::string_view path, int32_t handle, int texLength, int texWidth, int isSync);
// Drops the loads not yet filled (a new level starts its own).
int TexClear();
// Event 2 fills the pending synchronous loads; other events do nothing.
void RenderEvent(int eventId);
using RenderEventFunc = void (*)(int eventId);
RenderEventFunc GetRenderEventFunc();
// The end-of-world report: no error (0) and an empty text.
int EndMission(std::string& info);

// The folder that loads must stay inside (default: the player's data folder).
void SetAllowedFolder(const std::filesystem::path& folder);
size_t pendingLoads();
// No pending loads, the default folder (tests).
void Reset();

}  // namespace platform::NativeTexture
