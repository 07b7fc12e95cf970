#include "engine/assets/Resources.h"

#include <map>
#include <optional>
#include <utility>

#include "BuildPaths.h"
#include "engine/assets/MediaLoaders.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::Resources {

namespace {
// The order decides which file an untyped load takes; part of how content
// is addressed, so it only grows at the end.
const std::vector<ResourceKind> kKinds = {
    {"Template", {".tpl.json"}},
    {"Scene", {".scene.json"}},
    {"Material", {".mat.json"}},
    {"AnimationClip", {".anim.json"}},
    {"Atlas", {".atlas.json"}},
    {"Mesh", {".mesh.json"}},
    {"Texture", {".png", ".jpg"}},
    {"AudioClip", {".ogg", ".wav"}},
    {"Font", {".ttf"}},
    {"TextAsset", {".txt", ".json", ".bytes", ".csv"}},
};

struct State {
    std::vector<std::string> roots = {ROLLING_RESOURCES_DIR, ROLLING_GENERATED_RESOURCES_DIR};
    std::map<std::string, Loader, std::less<>> loaders;
    std::map<std::string, HeadSize, std::less<>> heads;
    std::map<std::pair<std::string, std::string>, AssetAny> cache;
    std::vector<std::shared_ptr<detail::LoadState>> pending;
    FrameHooks::HookId hook = 0;
    // Per kind (its place in kKinds), the place among the path's candidate
    // files (folder by folder, the kind's extensions within each) of the
    // file that answered the kind's last lookup: LoadLastAnswered tries it
    // first. Sized on first use: the state may be made while other files'
    // statics are, before kKinds is.
    std::vector<size_t> lastAnswer;
};

AssetAny LoadText(ResourceData&& data) {
    return MakeAsset<TextAsset>(data.name, std::move(data.bytes));
}

State& Get() {
    static State state = [] {
        State s;
        s.loaders.emplace("TextAsset", LoadText);
        s.loaders.emplace("Template", detail::LoadTemplateResource);
        s.loaders.emplace("Scene", detail::LoadSceneResource);
        for (auto& [kind, loader] : MediaLoaders()) s.loaders.emplace(kind, std::move(loader));
        for (auto& [kind, head] : MediaHeadSizes()) s.heads.emplace(kind, std::move(head));
        return s;
    }();
    return state;
}

std::string FileOf(const std::string& root, std::string_view path, std::string_view extension) {
    std::string file = root;
    file += '/';
    file += path;
    file += extension;
    return file;
}

// The path's candidate file at `place`: folders in order, the kind's
// extensions in order within a folder.
std::string CandidateOf(std::string_view path, const ResourceKind& kind, size_t place) {
    const size_t extensions = kind.extensions.size();
    return FileOf(Get().roots[place / extensions], path, kind.extensions[place % extensions]);
}

size_t CandidateCount(const ResourceKind& kind) {
    return Get().roots.size() * kind.extensions.size();
}

size_t& LastAnswerOf(const ResourceKind& kind) {
    auto& answers = Get().lastAnswer;
    if (answers.size() < kKinds.size()) answers.resize(kKinds.size(), 0);
    return answers[static_cast<size_t>(&kind - kKinds.data())];
}

// The first existing file of the path with one of the kind's extensions:
// folders in order, extensions in order within a folder. It is the kind's
// last answer from then on.
std::string FileOfKind(std::string_view path, const ResourceKind& kind) {
    for (size_t place = 0; place < CandidateCount(kind); ++place)
        if (auto file = CandidateOf(path, kind, place); fs::IsFile(file)) {
            LastAnswerOf(kind) = place;
            return file;
        }
    return {};
}

// The kind and file of the first existing file of the path: folders in
// order, kinds in order within a folder.
std::pair<const ResourceKind*, std::string> FirstFile(std::string_view path) {
    for (const auto& root : Get().roots)
        for (const auto& kind : kKinds)
            for (auto extension : kind.extensions)
                if (auto file = FileOf(root, path, extension); fs::IsFile(file)) return {&kind, file};
    return {nullptr, {}};
}

std::string StemOf(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

using CacheKey = std::pair<std::string, std::string>;

CacheKey KeyOf(std::string_view path, const ResourceKind& kind) {
    return {std::string(path), std::string(kind.name)};
}

// The bytes of a file of the kind: its head when the kind's loader asks for
// one.
struct FileBytes {
    std::vector<uint8_t> bytes;
    bool head = false;
};
fs::Result<FileBytes> ReadOfKind(const ResourceKind& kind, const std::string& file) {
    const auto& heads = Get().heads;
    if (const auto it = heads.find(kind.name); it != heads.end() && it->second)
        if (const size_t most = it->second(); most > 0) {
            auto head = fs::ReadFileHead(file, most);
            if (!head) return head.error();
            return FileBytes{std::move(head).value(), true};
        }
    auto bytes = fs::ReadBytes(file);
    if (!bytes) return bytes.error();
    return FileBytes{std::move(bytes).value(), false};
}

// The kind's loader on the bytes of the path's file; a loaded asset is cached.
AssetAny LoadBytes(std::string_view path, const ResourceKind& kind, CacheKey key, FileBytes bytes,
                   std::string file) {
    ResourceData data{std::string(path), StemOf(path),    std::move(bytes.bytes),
                      nullptr,           std::move(file), bytes.head};
    AssetAny asset = LoadFrom(kind.name, std::move(data));
    if (asset) Get().cache[std::move(key)] = asset;
    return asset;
}

// What the cache keeps for the key; none, and the entry gone, when what it
// kept has been let go.
AssetAny Cached(const CacheKey& key) {
    auto& cache = Get().cache;
    const auto it = cache.find(key);
    if (it == cache.end()) return {};
    if (it->second) return it->second;
    cache.erase(it);
    return {};
}

AssetAny LoadFile(std::string_view path, const ResourceKind& kind, const std::string& file) {
    auto key = KeyOf(path, kind);
    if (AssetAny cached = Cached(key)) return cached;
    auto bytes = ReadOfKind(kind, file);
    if (!bytes) {
        Log::Error("Resources: cannot read " + std::string(path) + ": " + bytes.error().message);
        return {};
    }
    return LoadBytes(path, kind, std::move(key), std::move(bytes).value(), file);
}

// Loads what FileOfKind and LoadFile would, when the file that answered the
// kind's last lookup is the path's first file again (as it is for a run of
// tables or levels): that file is read at once, and only the candidates
// before it are looked for, which skips looking up the file itself. Asked
// only when the cache has nothing for the path. None when that file cannot
// be read as a regular file or an earlier candidate is a file: the ordered
// lookup then answers, as always.
std::optional<AssetAny> LoadLastAnswered(std::string_view path, const ResourceKind& kind) {
    const size_t guess = LastAnswerOf(kind);
    if (guess >= CandidateCount(kind)) return std::nullopt;
    auto key = KeyOf(path, kind);
    std::string file = CandidateOf(path, kind, guess);
    auto bytes = ReadOfKind(kind, file);
    if (!bytes) return std::nullopt;
    for (size_t place = 0; place < guess; ++place)
        if (fs::IsFile(CandidateOf(path, kind, place))) return std::nullopt;
    return LoadBytes(path, kind, std::move(key), std::move(bytes).value(), std::move(file));
}

void FinishDueLoads() {
    auto& state = Get();
    // Loads started during this stage wait for a later frame.
    std::vector<std::shared_ptr<detail::LoadState>> due, later;
    for (auto& request : state.pending)
        (request->frame < Time::frame() ? due : later).push_back(std::move(request));
    state.pending = std::move(later);
    for (auto& request : due) {
        request->asset =
            request->kind.empty() ? LoadAny(request->path) : LoadOfKind(request->path, request->kind);
        request->done = true;
        auto callbacks = std::move(request->onDone);
        for (auto& callback : callbacks) {
            try {
                callback();
            } catch (const std::exception& error) {
                Log::Exception(error, LogContext("Resources"));
            }
        }
    }
}
}  // namespace

std::span<const ResourceKind> Kinds() {
    return kKinds;
}

const ResourceKind* FindKind(std::string_view name) {
    for (const auto& kind : kKinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

void RegisterLoader(std::string_view kind, Loader loader, HeadSize head) {
    Get().loaders[std::string(kind)] = std::move(loader);
    Get().heads[std::string(kind)] = std::move(head);
}

AssetAny LoadFrom(std::string_view kind, const ResourceData& data) {
    return LoadFrom(kind, ResourceData(data));
}

AssetAny LoadFrom(std::string_view kind, ResourceData&& data) {
    auto& loaders = Get().loaders;
    auto it = loaders.find(kind);
    if (it == loaders.end()) {
        Log::Error("Resources: nothing loads a " + std::string(kind) + " (" + data.path + ")");
        return {};
    }
    try {
        AssetAny asset = it->second(std::move(data));
        if (!asset) Log::Error("Resources: " + data.path + " could not be read as a " + std::string(kind));
        return asset;
    } catch (const std::exception& error) {
        Log::Error("Resources: " + data.path + " could not be read as a " + std::string(kind) + ": " +
                   error.what());
        return {};
    }
}

const std::vector<std::string>& roots() {
    return Get().roots;
}
void SetRoots(std::vector<std::string> folders) {
    auto& state = Get();
    // Cached paths meant files of the old folders: forget them (holders keep theirs).
    if (folders != state.roots) state.cache.clear();
    state.roots = std::move(folders);
}
std::string root() {
    const auto& folders = Get().roots;
    return folders.empty() ? std::string() : folders.front();
}
void SetRoot(std::string folder) {
    SetRoots({std::move(folder)});
}

std::string Locate(std::string_view file) {
    if (!IsValidPath(file)) return {};
    for (const auto& root : Get().roots) {
        std::string name = FileOf(root, file, {});
        if (fs::Exists(name)) return name;
    }
    return {};
}

bool IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        auto part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

static bool CheckPath(std::string_view path) {
    if (IsValidPath(path)) return true;
    Log::Error("Resources: refused path \"" + std::string(path) + "\"");
    return false;
}

AssetAny LoadOfKind(std::string_view path, std::string_view kindName) {
    if (!CheckPath(path)) return {};
    const ResourceKind* kind = FindKind(kindName);
    if (!kind) {
        Log::Error("Resources: unknown kind " + std::string(kindName) + " for " + std::string(path));
        return {};
    }
    // The cache keeps what the path's file of the kind was read as: a load
    // it answers looks for no file (a template is asked for once per tile).
    if (AssetAny cached = Cached(KeyOf(path, *kind))) return cached;
    if (auto asset = LoadLastAnswered(path, *kind)) return *asset;
    if (auto file = FileOfKind(path, *kind); !file.empty()) return LoadFile(path, *kind, file);
    if (auto [other, file] = FirstFile(path); other)
        Log::Error("Resources: " + std::string(path) + " is not a " + std::string(kindName));
    else
        Log::Error("Resources: missing resource " + std::string(path) + " (" + std::string(kindName) + ")");
    return {};
}

void ReportWrongType(std::string_view path, std::string_view type) {
    Log::Error("Resources: " + std::string(path) + " is not a " + std::string(type));
}

AssetAny LoadAny(std::string_view path) {
    if (!CheckPath(path)) return {};
    auto [kind, file] = FirstFile(path);
    if (!kind) {
        Log::Error("Resources: missing resource " + std::string(path));
        return {};
    }
    return LoadFile(path, *kind, file);
}

std::shared_ptr<detail::LoadState> StartLoad(std::string_view path, std::string_view kind) {
    auto& state = Get();
    if (!state.hook) state.hook = FrameHooks::Add(FrameStage::Services, "Resources", FinishDueLoads);
    auto request = std::make_shared<detail::LoadState>();
    request->path = std::string(path);
    request->kind = std::string(kind);
    request->frame = Time::frame();
    state.pending.push_back(request);
    return request;
}

void UnloadAsset(const AssetAny& asset) {
    if (!asset) return;
    std::erase_if(Get().cache, [&](const auto& entry) { return entry.second == asset; });
    asset.Destroy();
}

void UnloadUnusedAssets() {
    auto& cache = Get().cache;
    // Dropping one asset can free what it held (a material's texture): repeat
    // until nothing more goes.
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (auto it = cache.begin(); it != cache.end();) {
            if (!it->second || it->second.holders() <= 1) {
                it = cache.erase(it);
                dropped = true;
            } else {
                ++it;
            }
        }
    }
}

int cachedCount() {
    return static_cast<int>(Get().cache.size());
}

}  // namespace engine::Resources
