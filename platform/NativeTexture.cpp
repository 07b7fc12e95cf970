/*
 * Queues image loads and later copies their pixels into textures that already exist.
 * SetTextureData only checks the path and queues; the file is opened when FillDue takes the load
 * out of the queue and passes it to Fill. FillDue is reached from the render event for synchronous
 * loads and from the Services hook for loads of earlier frames. Both work on the one static state,
 * which has no lock, so calls must not overlap between threads.
 */
#include "platform/NativeTexture.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/media/Graphics.h"
#include "engine/media/Texture.h"

namespace platform::NativeTexture {

namespace {
constexpr int kFillEvent = 2;

struct Load {
    std::filesystem::path path;
    // Looked up only in Fill, so a handle that names no 2D texture by then gives an error line,
    // not a refusal.
    int32_t handle;
    bool sync;
    int frame;  // queued in this frame; filled in a later one at the latest
};

struct TextureState {
    std::vector<Load> pending;
    std::optional<std::filesystem::path> allowedFolder;
    // 0 means that no hook has been added yet.
    engine::FrameHooks::HookId hook = 0;
};

TextureState& RawTextureState() {
    static TextureState state;
    return state;
}

void FillDue(bool syncOnly, int frame);

// Adds the frame hook on first use. Functions that queue nothing use RawTextureState and leave the
// hook alone.
TextureState& ReadyTextureState() {
    TextureState& state = RawTextureState();
    if (state.hook == 0)
        state.hook = engine::FrameHooks::Add(engine::FrameStage::Services, "native textures",
                                             [] { FillDue(false, engine::Time::frame()); });
    return state;
}

std::filesystem::path AllowedFolder(const TextureState& state) {
    return state.allowedFolder ? *state.allowedFolder
                               : std::filesystem::path(engine::Application::persistentDataPath());
}

// The path resolved (links and ".." included) when it lies inside the
// allowed folder, else none.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view path) {
    std::error_code error;
    // Resolves the part of the path that exists and only normalises the rest, so a missing file
    // can pass here and is reported by Fill.
    auto root = std::filesystem::weakly_canonical(folder, error);
    if (error || root.empty()) return std::nullopt;
    auto file = std::filesystem::weakly_canonical(std::filesystem::path(path), error);
    if (error) return std::nullopt;
    // Compares whole path elements, not text: with the root /data/save, /data/save/a.png matches
    // to the root's end, while /data/save2/a.png differs at "save2".
    auto [rootEnd, fileIt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    // A trailing separator of the root reads as an empty last element.
    if (rootEnd != root.end() && !(std::next(rootEnd) == root.end() && rootEnd->empty())) return std::nullopt;
    // Nothing left after the root means the path is the folder itself.
    if (fileIt == file.end()) return std::nullopt;
    return file;
}

// Nearest-pixel scaling into the target's size; both are bottom row first.
std::vector<engine::Color32> Fit(const engine::Texture2D& image, int width, int height) {
    std::vector<engine::Color32> out(static_cast<size_t>(width) * static_cast<size_t>(height));
    auto source = image.pixels();
    const int64_t iw = image.width(), ih = image.height();
    for (int y = 0; y < height; ++y) {
        // Rounds down, so the index stays below ih: 4 source rows into 2 target rows read rows 0
        // and 2.
        const int64_t sy = (static_cast<int64_t>(y) * ih) / height;
        for (int x = 0; x < width; ++x) {
            const int64_t sx = (static_cast<int64_t>(x) * iw) / width;
            out[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                source[static_cast<size_t>(sy * iw + sx)];
        }
    }
    return out;
}

void Fill(const Load& load) {
    auto* target = dynamic_cast<engine::Texture2D*>(engine::Texture::FromNativeHandle(load.handle));
    if (!target) {
        engine::Log::Error("NativeTexture: no texture with the handle " + std::to_string(load.handle) +
                           " for " + load.path.string());
        return;
    }
    auto bytes = engine::fs::ReadBytes(load.path.string());
    if (!bytes) {
        engine::Log::Error("NativeTexture: cannot read " + load.path.string());
        return;
    }
    engine::Texture2D image(1, 1);
    image.name = load.path.filename().string();
    // A device that draws nothing never reads the pixels: a picture of the
    // target's size is decoded when they are first used, if ever.
    const bool onUse = !engine::Graphics::device().drawsRenderers();
    // Decoding goes to a scratch image first, so a failure leaves the target untouched and the
    // picture's size is known.
    if (!(onUse ? image.LoadImageOnUse(*bytes) : image.LoadImage(*bytes)))
        return;  // logged by the decoder; the target keeps its pixels
    if (target->width() <= 0 || target->height() <= 0) return;
    // Only a picture of the target's size can wait for its first use; another size falls through
    // to Fit, which needs the pixels now.
    if (onUse && image.width() == target->width() && image.height() == target->height()) {
        target->LoadImageOnUse(*bytes);
        return;
    }
    if (image.width() == target->width() && image.height() == target->height())
        target->SetPixels32(image.pixels());
    else
        target->SetPixels32(Fit(image, target->width(), target->height()));
    target->Apply();
}

// With syncOnly, takes the synchronous loads of whatever frame; otherwise takes both kinds once
// their frame has passed. A load queued in frame 7 is skipped by the hook in frame 7 and filled in
// frame 8.
void FillDue(bool syncOnly, int frame) {
    std::vector<Load> due;
    auto& pending = RawTextureState().pending;
    for (auto it = pending.begin(); it != pending.end();) {
        if ((syncOnly && it->sync) || (!syncOnly && it->frame < frame)) {
            due.push_back(std::move(*it));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    // Filled in queue order, so the later of two loads for one texture wins.
    for (const auto& load : due) Fill(load);
}
}  // namespace

// A result of 0 means queued, not loaded: an unreadable or undecodable file shows up only in the
// log.
int SetTextureData(std::string_view path, int32_t handle, int texLength, int texWidth, int isSync) {
    (void)texLength;
    (void)texWidth;
    TextureState& state = ReadyTextureState();
    auto file = Inside(AllowedFolder(state), path);
    if (!file) {
        engine::Log::Error("NativeTexture: " + std::string(path) + " lies outside " +
                           AllowedFolder(state).string() + "; not loaded");
        return -1;
    }
    state.pending.push_back({*file, handle, isSync != 0, engine::Time::frame()});
    return 0;
}

int TexClear() {
    RawTextureState().pending.clear();
    return 0;
}

void RenderEvent(int eventId) {
    if (eventId == kFillEvent) FillDue(true, engine::Time::frame());
}

RenderEventFunc GetRenderEventFunc() {
    return &RenderEvent;
}

int EndMission(std::string& info) {
    info.clear();
    return 0;
}

// Affects later SetTextureData calls; loads already queued were checked against the earlier
// folder.
void SetAllowedFolder(const std::filesystem::path& folder) {
    RawTextureState().allowedFolder = folder;
}

size_t pendingLoads() {
    return RawTextureState().pending.size();
}

// The hook id is kept, since clearing it would make the next load add a second hook.
void Reset() {
    TextureState& state = RawTextureState();
    state.pending.clear();
    state.allowedFolder.reset();
}

}  // namespace platform::NativeTexture
