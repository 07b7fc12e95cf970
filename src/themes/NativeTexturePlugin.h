#pragma once
// The native texture plug-in as the material manager and the picture cache
// call it: by function name, with the file path as zero-terminated
// ISO-8859-1 bytes. On the desktop the plug-in is the platform's native
// texture loader, which takes the size from the target texture itself, so
// the two callers' opposite orders of the two sizes both work.

#include <cstdint>
#include <string_view>
#include <vector>

namespace game::NativeTexturePlugin {

// The render event that fills the synchronous loads.
inline constexpr int FillEvent = 2;

using RenderEventFunc = void (*)(int eventId);

// The path in ISO-8859-1, one byte per character (a character outside it
// becomes '?'), in a zero-filled buffer 10 bytes longer than the encoding.
std::vector<uint8_t> EncodePath(std::string_view path);

int SetTextureData(const uint8_t* pPathName, int32_t nTexId, int texLength, int texWidth, int isSync);
int TexClear();
// The end-of-world report: an error number (0 or less: none) and its text,
// at most capacity - 1 characters, written zero-terminated into buffer.
int EndMission(char* buffer, int capacity);
RenderEventFunc GetRenderEventFunc();
// Hands the event to the plug-in's render callback, as the engine's render
// side does on the device (on the desktop both run on the main thread).
void IssuePluginEvent(int eventId);

}  // namespace game::NativeTexturePlugin
