/*
 * Opens zip archives as bundles, checks their manifests and turns their entries into assets on
 * request. Both ways of loading end in Open, which reads the manifest, refuses a name held by
 * another loaded bundle and adds the new one to a registry shared by the whole program. LoadEntry
 * then reads an entry, has Resources build the asset and caches it in the bundle. Asynchronous
 * requests wait in the same registry until FinishDue, a frame hook, works them off. Unload takes
 * the bundle out of the registry and closes its archive.
 */
#include "engine/assets/AssetBundle.h"

#include <zip.h>

#include <filesystem>
#include <system_error>

#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Limits on what one entry may inflate to, so a hostile archive cannot
// exhaust memory.
constexpr zip_uint64_t kMaxManifestBytes = 1 << 20;
constexpr zip_uint64_t kMaxEntryBytes = zip_uint64_t{512} << 20;

struct Registry {
    std::vector<Asset<AssetBundle>> loaded;  // in load order
    std::vector<std::shared_ptr<detail::BundleOpenState>> opening;
    std::vector<std::shared_ptr<detail::BundleAssetsState>> loadingAll;
    FrameHooks::HookId hook = 0;
};

Registry& AssetBundleGlobals() {
    static Registry registry;
    return registry;
}

void FinishDue();

void EnsureHook() {
    auto& state = AssetBundleGlobals();
    // A hook of 0 means not yet registered, so repeated requests share one hook.
    if (!state.hook) state.hook = FrameHooks::Add(FrameStage::Services, "AssetBundle", FinishDue);
}

std::string Describe(zip_error_t* error) {
    // The text belongs to the error object; returning a std::string copies it, so callers may
    // release the error afterwards.
    return zip_error_strerror(error);
}

// Reads one entry whole; false with the reason in `error`.
bool ReadEntry(zip_t* zip, const std::string& name, zip_uint64_t limit, std::vector<uint8_t>* out,
               std::string* error) {
    zip_int64_t index = zip_name_locate(zip, name.c_str(), 0);
    if (index < 0) {
        *error = "no entry " + name;
        return false;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip marks which fields it could fill in, so the size counts only when its flag is set.
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE)) {
        *error = "cannot read the size of " + name;
        return false;
    }
    // Must come before the resize below, which allocates as much as the archive declares.
    if (stat.size > limit) {
        *error = name + " is too large (" + std::to_string(stat.size) + " bytes)";
        return false;
    }
    zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        *error = "cannot open " + name + ": " + zip_strerror(zip);
        return false;
    }
    out->resize(stat.size);
    zip_uint64_t total = 0;
    while (total < stat.size) {
        zip_int64_t n = zip_fread(file, out->data() + total, stat.size - total);
        // An error and an early end both leave the loop here; the comparison of total with the
        // declared size catches either.
        if (n <= 0) break;
        total += static_cast<zip_uint64_t>(n);
    }
    uint8_t extra;
    // Asks for one byte past the declared size: getting one means the entry is longer than it
    // says. The read also takes libzip to the entry's end, where it compares the checksum, so the
    // file's error is looked at only after this.
    bool longer = total == stat.size && zip_fread(file, &extra, 1) > 0;
    // Copied before zip_fclose, which frees the file and its error text. On a false return `out`
    // may already hold partial data.
    std::string fileError = zip_error_strerror(zip_file_get_error(file));
    bool failed = zip_error_code_zip(zip_file_get_error(file)) != ZIP_ER_OK;
    zip_fclose(file);
    if (failed || total != stat.size || longer) {
        *error = name + " is damaged" + (failed ? ": " + fileError : std::string());
        return false;
    }
    return true;
}
}  // namespace

struct AssetBundle::Archive {
    zip_t* zip = nullptr;
    std::vector<uint8_t> bytes;  // the archive itself, for bundles loaded from memory
    // Runs before the members are destroyed, so the zip is closed while the bytes it reads from
    // still exist. Discarding closes it without writing anything.
    ~Archive() {
        if (zip) zip_discard(zip);
    }
};

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// Archive type, which the header only declares.
AssetBundle::AssetBundle() = default;
AssetBundle::~AssetBundle() = default;

Asset<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::error_code ec;
    // The canonical path makes different spellings of one file match: "a/../b.ab" and "b.ab" give
    // the same key. If it cannot be worked out, the path as given serves as the key.
    std::string key = std::filesystem::weakly_canonical(path, ec).string();
    if (ec) key = path;
    for (const auto& bundle : AssetBundleGlobals().loaded)
        if (bundle && bundle->m_key == key) return bundle;
    if (!fs::IsFile(path)) {
        Log::Error("AssetBundle: missing bundle " + path);
        return {};
    }
    int code = 0;
    auto archive = std::make_unique<Archive>();
    archive->zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive->zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        Log::Error("AssetBundle: " + path + " is not a bundle archive: " + Describe(&error));
        zip_error_fini(&error);
        return {};
    }
    return Open(std::move(archive), path, key);
}

Asset<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes) {
    auto archive = std::make_unique<Archive>();
    // The bytes move into the archive before the source is made, since the source keeps a pointer
    // to them. The 0 passed below leaves their ownership with the archive.
    archive->bytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &error);
    if (source) archive->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive->zip) {
        // A successful open takes over the source; after a failed one it is still ours to free.
        if (source) zip_source_free(source);
        Log::Error("AssetBundle: the bytes are not a bundle archive: " + Describe(&error));
        zip_error_fini(&error);
        return {};
    }
    zip_error_fini(&error);
    return Open(std::move(archive), "a bundle in memory", {});
}

Asset<AssetBundle> AssetBundle::Open(std::unique_ptr<Archive> archive, const std::string& where,
                                     const std::string& fileKey) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadEntry(archive->zip, "manifest.json", kMaxManifestBytes, &bytes, &error)) {
        Log::Error("AssetBundle: " + where + " has no readable manifest: " + error);
        return {};
    }
    auto manifest = ReadBundleManifest(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
    if (!manifest) {
        Log::Error("AssetBundle: " + where + " has a bad manifest: " + error);
        return {};
    }
    // Bundles from memory have no path, so their key comes from the manifest: "Pack/A" becomes
    // "memory:Pack/A". Loading that name from memory again returns the bundle already loaded.
    std::string key = fileKey.empty() ? "memory:" + manifest->name : fileKey;
    if (auto existing = FindLoaded(manifest->name)) {
        if (existing->m_key == key) return existing;
        // Names must be unique among loaded bundles, because dependencies are looked up by name
        // alone.
        Log::Error("AssetBundle: " + where + " is named " + manifest->name + ", as the loaded " +
                   existing->m_key);
        return {};
    }
    // The constructor is private, so std::make_unique could not call it.
    auto bundle = Asset<AssetBundle>::Adopt(std::unique_ptr<AssetBundle>(new AssetBundle()));
    bundle->m_manifest = std::move(*manifest);
    bundle->m_key = key;
    bundle->m_archive = std::move(archive);
    // Registered last, so an archive refused above leaves the registry untouched.
    AssetBundleGlobals().loaded.push_back(bundle);
    return bundle;
}

// Only queues the path. A missing or damaged file shows up later, as a finished request with no
// bundle.
BundleRequest AssetBundle::LoadFromFileAsync(const std::string& path) {
    EnsureHook();
    auto state = std::make_shared<detail::BundleOpenState>();
    state->path = path;
    state->frame = Time::frame();
    AssetBundleGlobals().opening.push_back(state);
    return BundleRequest(state);
}

Asset<AssetBundle> AssetBundle::FindLoaded(std::string_view name) {
    for (const auto& bundle : AssetBundleGlobals().loaded)
        if (bundle && bundle->name() == name) return bundle;
    return {};
}

std::vector<Asset<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<Asset<AssetBundle>> out;
    for (const auto& bundle : AssetBundleGlobals().loaded)
        if (bundle) out.push_back(bundle);
    return out;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& asset : m_manifest.assets) names.push_back(asset.name);
    return names;
}

// Needs an open archive: callers check m_unloaded or take the bundle from FindLoaded. The cache is
// keyed by the entry's address, so the manifest's asset list must not change once the bundle is
// open. Failed loads are not cached and are tried again on the next request.
AssetAny AssetBundle::LoadEntry(const BundleManifest::Entry& entry) {
    for (const auto& [loadedEntry, asset] : m_loaded)
        if (loadedEntry == &entry && asset) return asset;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadEntry(m_archive->zip, entry.entry, kMaxEntryBytes, &bytes, &error)) {
        Log::Error("AssetBundle: " + name() + ": " + error);
        return {};
    }
    // The bundle goes along so that a loader can resolve what the content names, as a material
    // does with its textures.
    ResourceData data{entry.entry, entry.name, std::move(bytes), this};
    AssetAny asset = Resources::LoadFrom(entry.type, std::move(data));
    if (asset) m_loaded.emplace_back(&entry, asset);
    return asset;
}

AssetAny AssetBundle::LoadAssetOfKind(std::string_view assetName, std::string_view kind) {
    if (m_unloaded) {
        Log::Error("AssetBundle: " + name() + " was unloaded; cannot load " + std::string(assetName));
        return {};
    }
    if (const auto* entry = m_manifest.Find(assetName, kind)) return LoadEntry(*entry);
    // The second search ignores the kind, only to tell a wrong kind from an unknown name in the
    // log.
    if (m_manifest.Find(assetName))
        Log::Error("AssetBundle: " + std::string(assetName) + " in " + name() + " is not a " +
                   std::string(kind));
    else
        Log::Error("AssetBundle: no asset " + std::string(assetName) + " in " + name());
    return {};
}

AssetAny AssetBundle::mainAsset() {
    if (m_manifest.main.empty()) {
        Log::Error("AssetBundle: " + name() + " has no main asset");
        return {};
    }
    return LoadAssetOfKind(m_manifest.main, {});
}

AssetAny AssetBundle::Resolve(std::string_view assetName, std::string_view kind) {
    if (!m_unloaded)
        if (const auto* entry = m_manifest.Find(assetName, kind)) return LoadEntry(*entry);
    for (const auto& dependency : m_manifest.dependencies) {
        auto bundle = FindLoaded(dependency);
        if (!bundle) {
            Log::Error("AssetBundle: " + name() + " needs " + dependency + ", which is not loaded");
            // A missing dependency does not end the search; a later one may still have the asset.
            continue;
        }
        // Calls LoadEntry rather than Resolve, so the dependencies of a dependency are not
        // searched.
        if (const auto* entry = bundle->m_manifest.Find(assetName, kind)) return bundle->LoadEntry(*entry);
    }
    Log::Error("AssetBundle: no asset " + std::string(assetName) + " in " + name() + " or its dependencies");
    return {};
}

std::shared_ptr<detail::BundleAssetsState> AssetBundle::StartLoadAll(std::string_view kind) {
    EnsureHook();
    auto state = std::make_shared<detail::BundleAssetsState>();
    // The request needs an Asset handle, not `this`, and finds it in the registry. After Unload
    // there is none, and the request finishes without assets.
    for (const auto& bundle : AssetBundleGlobals().loaded)
        if (bundle.get() == this) state->bundle = bundle;
    state->kind = std::string(kind);
    for (const auto& asset : m_manifest.assets)
        if (kind.empty() || asset.type == kind) state->names.push_back(asset.name);
    state->frame = Time::frame();
    AssetBundleGlobals().loadingAll.push_back(state);
    return state;
}

void AssetBundle::Unload(bool unloadLoadedObjects) {
    if (m_unloaded) return;
    // Set first, so a second call returns at once, whatever its argument.
    m_unloaded = true;
    if (unloadLoadedObjects)
        for (auto& [entry, asset] : m_loaded) asset.Destroy();
    m_loaded.clear();
    auto& loaded = AssetBundleGlobals().loaded;
    for (auto& bundle : loaded)
        if (bundle.get() == this) bundle.Destroy();
    // With its key and name gone from the list, the same file can be loaded again as a new bundle.
    std::erase_if(loaded, [](const auto& bundle) { return !bundle; });
    // The archive goes last: `this` may be read by holders until they let go.
    m_archive.reset();
}

namespace {
void FinishDue() {
    auto& state = AssetBundleGlobals();
    int frame = Time::frame();
    // The queue is moved out before the loop, so requests put back for a later frame do not
    // disturb the iteration.
    auto opening = std::move(state.opening);
    state.opening.clear();
    for (auto& request : opening) {
        // A request made in frame 10 is served in frame 11 at the earliest.
        if (request->frame >= frame) {
            state.opening.push_back(request);
            continue;
        }
        request->bundle = AssetBundle::LoadFromFile(request->path);
        request->done = true;
    }
    auto loadingAll = std::move(state.loadingAll);
    state.loadingAll.clear();
    for (auto& request : loadingAll) {
        if (request->frame < frame && request->bundle && request->next < request->names.size()) {
            // `next` advances even when the load fails, so a bad asset is skipped, not retried.
            // Three names asked for in frame 10 are tried in frames 11, 12 and 13, and the request
            // is done in 13.
            auto asset = request->bundle->LoadAssetOfKind(request->names[request->next++], request->kind);
            if (asset) request->assets.push_back(asset);
        }
        // Also ends a request with no names, or one whose bundle is gone, with whatever it has
        // collected.
        if (request->frame < frame && (!request->bundle || request->next >= request->names.size()))
            request->done = true;
        if (!request->done) state.loadingAll.push_back(request);
    }
}
}  // namespace

}  // namespace engine
