// The template catalogue of BufferManager: the manager's set-up, the path
// files, the loading of a level's templates and the material pass given to
// templates from asset bundles.

#include <stdexcept>
#include <unordered_set>

#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/media/Renderer.h"
#include "numeric/EnumUtils.h"
#include "repository/AssetBundleManager.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewTools.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "state/GameManagerShared.h"
#include "themes/MaterialManager.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"
#include "track/InfoText.h"

// The manager stands on a scene object of its own; its state is static.
ENGINE_COMPONENT(game::BufferManager, "BufferManager") {}

namespace game {

namespace {
constexpr std::string_view kPathFile = "PrefabInfo/prefabNameToPath";
// Read after kPathFile and into the same map, so a name may stand in one of the two files only.
constexpr std::string_view kBundlePathFile = "PrefabInfo/prefabNameToPathNew";

std::string NameText(PrefabName name) {
    return EnumUtils::ToString(name, false);
}

std::string TypeText(PrefabType type) {
    return EnumUtils::ToString(type, false);
}

// The kinds that have an inner map of loaded templates, in their order.
constexpr PrefabType kTemplateKinds[] = {
    PrefabType::Debug,   PrefabType::Root,          PrefabType::Pickup,    PrefabType::Arrow,
    PrefabType::General, PrefabType::Ground,        PrefabType::Jump,      PrefabType::LaserTrigger,
    PrefabType::Bean,    PrefabType::BackwardQuery, PrefabType::Midground, PrefabType::Particles,
    PrefabType::Save,    PrefabType::Enemy,
};

// The bundle materials that the shared master materials replace.
std::optional<MaterialName> SharedMaterialFor(std::string_view materialName) {
    // Names are compared whole and with case. Any other material gives nullopt, which tells
    // ApplyPrefabMaterials to leave the renderer as it is.
    if (materialName == "5_Enemy") return MaterialName::Enemy;
    if (materialName == "4_Pickups") return MaterialName::Pickup;
    if (materialName == "1A_General") return MaterialName::General;
    if (materialName == "15_mogu") return MaterialName::Props;
    return std::nullopt;
}

// Templates made into inactive objects, by where they came from: names that
// share a path share one template.
std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>& TemplateObjects() {
    // Keys carry a "bundle:" or "resources:" prefix set by MakeTemplate. An entry may outlive its
    // object, so readers test the handle before using it.
    static std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> made;
    return made;
}

engine::Ref<engine::Transform>& HeldTemplates() {
    static engine::Ref<engine::Transform> holder;
    return holder;
}

// Made on first use, and made again if the kept handle no longer points to a live object.
engine::Ref<engine::Transform> TemplateHolder() {
    auto& holder = HeldTemplates();
    if (!holder) {
        auto object = engine::GameObject::Create(std::string(BufferManager::templateHolderName));
        // Switched off before any template is built under it, so that no template is ever active
        // in the scene; only copies placed elsewhere can be.
        object->SetActive(false);
        engine::DontDestroyOnLoad(object);
        holder = object->transform();
    }
    return holder;
}
}  // namespace

bool BufferManager::IsReadingFromRepository() {
    // The manager is tested first because this can be asked before one exists; the answer is then
    // false and "Pack/World/" paths go to the app's resources.
    return MaterialManager::m_materialManager && MaterialManager::m_materialManager->IsReadLum();
}

// ---- set-up ----

void BufferManager::OnEnable() {
    // A handle to a destroyed manager tests false, so a newcomer gets past this check once the
    // first has gone and becomes m_bufferManager.
    if (m_bufferManager && m_bufferManager.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    m_bufferManager = this;
    engine::DontDestroyOnLoad(gameObject());
    if (setup) {
        // bufferManager still names the object that did the set-up. That object stays enabled when
        // it is enabled again, while any other is switched off without loading anything.
        if (gameObject() != bufferManager) enabled = false;
        return;
    }
    // Paths come before templates: GetRrefabByEnum looks names up in prefabPathsOnLoad and finds
    // nothing while it is absent.
    LoadPrefabPathsOnLoad();
    LoadPrefabByLevel(0);
    bufferManager = gameObject();
    setup = true;
}

void BufferManager::ReadPathFile(std::string_view file) {
    const std::string text = InfoText::ReadText(file);
    PathMap& bundlePaths = prefabPathsNew();
    int lineNumber = 0;
    for (std::string_view line : InfoText::Lines(text)) {
        ++lineNumber;
        auto fields = InfoText::FieldsOf(line, 2, file, lineNumber);
        const PrefabName name = InfoText::ParseName(fields[0], file, lineNumber);
        const std::string path(fields[1]);
        if (!prefabPathsOnLoad->add(name, path))
            InfoText::Fail(file, lineNumber, "template " + NameText(name) + " has a path already");
        // A name in the bundle table with an empty path takes the one just read; a path already
        // there is kept. splitBuffers unloads bundles by these paths and skips empty ones.
        if (std::string* known = bundlePaths.find(name); known && known->empty()) *known = path;
    }
}

void BufferManager::LoadPrefabPathsOnLoad() {
    // Starts from an empty map, since ReadPathFile throws on a name that has a path already and a
    // second reading would otherwise fail on its first line.
    prefabPathsOnLoad.emplace();
    ReadPathFile(kPathFile);
    ReadPathFile(kBundlePathFile);
    UnloadUnusedPrefabs();
}

// ---- loading ----

BufferManager::NameTypeMap BufferManager::GetPrefabNameByLevelOnLoad(int index) {
    const std::string file = InfoText::PoolDescriptionFile(index);
    NameTypeMap listed;
    for (const BufferTool::BufferInfo& line : InfoText::PoolLines(InfoText::ReadText(file), file, false))
        listed.add(line.PrefabName, line.PrefabType);
    // Runs before the caller loads the listed templates. A template made but not yet entered in
    // Prefabs counts as unused and would be destroyed here.
    UnloadUnusedPrefabs();
    return listed;
}

// Enters one template under its kind. A kind without an inner map is logged and skipped, while a
// template that can't be found is still entered, as an empty handle.
void BufferManager::LoadOne(PrefabName name, PrefabType type) {
    TemplateMap* inner = Prefabs ? Prefabs->find(type) : nullptr;
    if (!inner) {
        engine::Log::Error("Cannot find" + NameText(name) + ":" + TypeText(type));
        return;
    }
    Template loaded;
    if (name == PrefabName::Particles_PickupStar || name == PrefabName::Particles_PickupBig) {
        // Both pickup explosions are the light one on the lowest quality.
        inner = &Prefabs->at(PrefabType::Particles);
        // Off the lowest quality the star name gets the big explosion too. Both names then lead to
        // one path, so their two entries hold the same object.
        loaded = GetRrefabByEnum(DeviceQualityChecker::QualityIsPour() ? PrefabName::Particles_PickupBigLight
                                                                       : PrefabName::Particles_PickupBig);
    } else {
        loaded = GetRrefabByEnum(name);
    }
    if (!inner->add(name, loaded))
        throw std::runtime_error("BFMN: ERROR: Template " + NameText(name) + " is loaded under " +
                                 TypeText(type) + " already");
}

void BufferManager::LoadPrefabByLevel(int index) {
    if (index == 0) {
        // The presence of Prefabs marks the common templates as loaded, so a repeated call with 0
        // changes nothing.
        if (Prefabs) return;
        Prefabs = std::make_unique<TemplateSet>();
        // Each kind gets its map before the first load, because LoadOne refuses a kind that has
        // none.
        for (PrefabType kind : kTemplateKinds) Prefabs->add(kind, TemplateMap{});
        for (const auto& [name, type] : GetPrefabNameByLevelOnLoad(0)) LoadOne(name, type);
        return;
    }
    // Going from world 2 to world 3, this takes the names of list 2 out of Prefabs, the unload
    // below destroys what they alone held, and only then is "BufferInfo/geoBuffer3" read. After
    // splitBuffers the list is empty and the loop does nothing.
    for (const auto& [name, type] : levelPrefabs) {
        if (!Prefabs) break;
        TemplateMap* inner = Prefabs->find(type);
        if (!inner || !inner->erase(name)) continue;
        engine::Log::Info("qz === Remove2" + TypeText(type) + " " + NameText(name));
    }
    // Cleared before the new list is read, so an error in reading leaves no names of the previous
    // world behind.
    levelPrefabs.clear();
    UnloadUnusedPrefabs();
    levelPrefabs = GetPrefabNameByLevelOnLoad(index);
    for (const auto& [name, type] : levelPrefabs) LoadOne(name, type);
}

BufferManager::Template BufferManager::MakeTemplate(const std::string& source, bool fromBundle) {
    // The prefix keeps apart two templates with the same path: "Pack/World/" plus a path is loaded
    // from a bundle or from the resources, depending on IsReadingFromRepository.
    const std::string key = (fromBundle ? "bundle:" : "resources:") + source;
    auto& made = TemplateObjects();
    if (auto found = made.find(key); found != made.end() && found->second) return found->second;
    const engine::Asset<engine::Template> loaded = fromBundle
                                                       ? AssetBundleManager::Load<engine::Template>(source)
                                                       : ResourcesManager::Load<engine::Template>(source);
    // A failed load is not remembered, so the next request for this source tries again.
    if (!loaded) return {};
    Template object = engine::BuildFromTemplate(*loaded, TemplateHolder());
    // Assigns rather than inserts, because the key may still be there with a handle to a destroyed
    // object, which a plain insert would keep.
    made.insert_or_assign(key, object);
    return object;
}

BufferManager::Template BufferManager::GetRrefabByEnum(PrefabName name) {
    const std::string resourceFolder(Resource_Perfab_Folder_Name);
    const std::string bundleFolder(Assets_Perfab_Folder_Name);
    if (IsBuildMode) {
        if (const std::string* path = prefabPaths().find(name))
            return MakeTemplate(resourceFolder + *path, false);
        if (const std::string* path = prefabPathsNew().find(name)) {
            engine::Log::Error("MaterialManager.m_materialManager.IsReadLum " + bundleFolder + *path);
            return MakeTemplate(bundleFolder + *path, IsReadingFromRepository());
        }
        engine::Log::Error("qz === cannot find " + NameText(name));
        return {};
    }
    // Outside build mode the path comes from the path files, and the bundle table only decides the
    // folder: a name it contains loads from "Pack/World/", any other from "Base/World/".
    const std::string* path = prefabPathsOnLoad ? prefabPathsOnLoad->find(name) : nullptr;
    if (!path) {
        engine::Log::Error("qz === cannot find " + NameText(name));
        return {};
    }
    if (!prefabPathsNew().contains(name)) return MakeTemplate(resourceFolder + *path, false);
    if (!IsReadingFromRepository()) return MakeTemplate(bundleFolder + *path, false);
    Template loaded = MakeTemplate(bundleFolder + *path, true);
    // Also runs for a template reused from an earlier request, so one made before the master
    // materials existed gets them when it is next asked for.
    ApplyPrefabMaterials(loaded);
    return loaded;
}

void BufferManager::ApplyPrefabMaterials(Template& prefab) {
    if (!prefab) return;
    for (const auto& [name, object] : ViewTools::CollectAllGameObjects(prefab)) {
        auto renderer = object->GetComponent<engine::Renderer>();
        if (!renderer || !renderer->sharedMaterial) continue;
        const auto shared = SharedMaterialFor(renderer->sharedMaterial->name);
        if (!shared) continue;
        // Tested only once a material needs replacing, so templates without one of the four names
        // give no warning. The first miss ends the pass, as the remaining objects would fail in
        // the same way.
        if (!MaterialManager::Materials) {
            engine::Log::Warning("BFMN: WARNING: No shared materials yet for the template " + prefab->name);
            return;
        }
        renderer->sharedMaterial = (*MaterialManager::Materials)[*shared];
    }
}

PrefabType BufferManager::GetPrefabTypeForPrefabName(PrefabName name) {
    if (!TongjiBuffers)
        TongjiBuffers =
            std::make_unique<GeoBufferSet>(GetLevelBufferByLevel(shared::GameManager::WorldNum()));
    // Only the kind is read from these pools; they are neither filled nor added to geoBuffers
    // here.
    if (const auto* pool = TongjiBuffers->find(name)) return (*pool)->Type.prefabType;
    return PrefabType::Enemy;
}

void BufferManager::UnloadUnusedPrefabs() {
    // Collects the templates that Prefabs still holds, by identity. If two names share a template
    // and one is removed, the other's entry keeps it alive. Without Prefabs nothing counts as used
    // and every template made so far goes.
    std::unordered_set<uint64_t> used;
    if (Prefabs)
        for (const auto& [type, inner] : *Prefabs)
            for (const auto& [name, entry] : inner)
                if (entry) used.insert(entry.key());
    auto& made = TemplateObjects();
    for (auto it = made.begin(); it != made.end();) {
        if (it->second && used.contains(it->second.key())) {
            ++it;
            continue;
        }
        if (it->second) engine::Destroy(it->second);
        // Drops entries whose object is already gone as well. erase returns the next position, so
        // the loop must not advance again.
        it = made.erase(it);
    }
    // Comes last, because a template that still stands keeps its materials and meshes referenced.
    ResourcesManager::UnloadUnusedAssets();
}

// ---- test support ----

void BufferManager::ResetForTests() {
    // Objects are destroyed before their handles are cleared; afterwards nothing here could reach
    // them.
    for (auto& [key, object] : TemplateObjects())
        if (object) engine::Destroy(object);
    TemplateObjects().clear();
    if (HeldTemplates()) engine::Destroy(HeldTemplates()->gameObject());
    HeldTemplates() = {};
    if (bufferedGeoParent) engine::Destroy(bufferedGeoParent->gameObject());
    bufferedGeoParent = {};
    _geoBuffers.reset();
    additionDic.clear();
    prefabPathsOnLoad.reset();
    bundlePathTable.reset();
    // Must go along with setup: while Prefabs exists, LoadPrefabByLevel(0) returns at once and a
    // new manager would load no common templates.
    Prefabs.reset();
    levelPrefabs.clear();
    levGeoBuffers.reset();
    TongjiBuffers.reset();
    // Only the handles are dropped; the manager's scene object is left to the test. With both
    // empty and setup false, the next manager enabled does the whole set-up.
    m_bufferManager = {};
    bufferManager = {};
    setup = false;
    IsBuildMode = false;
    totalGeosCreated = 0;
    totalTilesBufferedNow = 0;
    totalTilesDestroyed = 0;
}

}  // namespace game
