// A picture from arbitrary bytes, as a texture of a bundle or a download is
// decoded: it decodes within the texture size limits or is refused, never a
// crash or an allocation sized by the file's header alone.

#include "FuzzInput.h"
#include "engine/media/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    engine::Texture2D texture(2, 2);
    if (texture.LoadImage(fuzz::Bytes(data, size)) &&
        (texture.width() <= 0 || texture.height() <= 0 || texture.width() > engine::Texture2D::kMaxSide ||
         texture.height() > engine::Texture2D::kMaxSide))
        __builtin_trap();
    return 0;
}
