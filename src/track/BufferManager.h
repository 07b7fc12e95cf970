#pragma once
// The manager of the track's object pools and of the templates they copy,
// kept by static state: one component of a scene object kept across scene
// loads, whose first enabling reads the template paths and loads the common
// templates.
//
// Pools (GeoBuffer.h): one fixed ring of copies of a template per template
// name, in the set geoBuffers. A pool never grows during play: more takes
// than slots hand out the oldest copy again. Copies are never switched off
// or destroyed in play; a copy not in use is parked under the holding object
// "_Buffered" at (-1000, -1000, 0) with its particle emission off.
//
// Templates (the catalogue): where each template name is found (the app's
// resources under "Base/World/", asset bundles or resources under
// "Pack/World/"), the loaded templates by kind and name (Prefabs), and the
// shared master materials given to templates from bundles.
//
// Guarded operations keep a step number and replace any error raised inside
// them by one whose message names the operation, the step and context values
// joined by "==>"; these messages nest as the operations call each other.
// Everything runs on the main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "collections/OrderedEnumMap.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "track/PrefabID.h"
#include "track/PrefabName.h"
#include "track/PrefabType.h"

namespace game {

class TilePool;

class BufferManager : public engine::Behaviour {
public:
    class GeoBuffer;
    using GeoBufferSet = ArrayUtils::OrderedEnumMap<PrefabName, std::shared_ptr<GeoBuffer>>;
    // A template as the catalogue keeps it: the template made once into an
    // inactive object under the template holder, which copies are made from
    // and whose materials the bundle pass replaces. None for a name whose
    // template was not found.
    using Template = engine::Ref<engine::GameObject>;
    using TemplateMap = ArrayUtils::OrderedEnumMap<PrefabName, Template>;
    using TemplateSet = ArrayUtils::OrderedEnumMap<PrefabType, TemplateMap>;
    using PathMap = ArrayUtils::OrderedEnumMap<PrefabName, std::string>;
    using NameTypeMap = ArrayUtils::OrderedEnumMap<PrefabName, PrefabType>;

    // ---- the pools ----

    static inline engine::Ref<engine::Transform> bufferedGeoParent;
    static constexpr engine::Vector3 bufferedGeoParentPos{-1000.0f, -1000.0f, 0.0f};
    static constexpr std::string_view bufferedGeoParentName = "_Buffered";
    static constexpr std::string_view bufferedTag = "Buffered";
    static inline bool debugsEnabled = false;
    // Gates the pre-fill summary.
    static inline bool debugPreBuffering = false;
    // Gates the warning for a copy reused while still in view.
    static inline bool debugReuseWarnings = debugsEnabled;
    // Gates PrintCreationDebug.
    static inline bool showCapacityWarnings = true;
    // Copies created by the last Initialize; gives accepted and refused since.
    static inline int totalGeosCreated = 0;
    static inline int totalTilesBufferedNow = 0;
    static inline int totalTilesDestroyed = 0;
    static inline std::string BenchmarkingString;
    static inline float BenchmarkingFloat = 0.0f;

    // The set of pools by template name, in the order they joined it. Its
    // first read makes it of the common list 0 (the pool description file, or
    // the built-in list in build mode); a failed read throws and leaves the
    // set absent, so the next read tries again.
    static GeoBufferSet& geoBuffers();
    static void SetGeoBuffers(GeoBufferSet set);

    // Fills every pool of the set that applies to the current world.
    static void Initialize();
    // Fills the pool of a name unless it is filled; the copies created.
    static int FillBuffer(PrefabName name);
    static engine::Ref<engine::Transform> GetGeo(PrefabType prefabType, PrefabName prefabName);
    static engine::Ref<engine::Transform> GetGeo(const PrefabID& prefabType, bool res);
    // A copy from the pool of the identity's name: none when that pool is of
    // another identity; a pool still unfilled is filled first. Raises an
    // error when the name has no pool or the take fails.
    static engine::Ref<engine::Transform> GetGeoFromBuffer(const PrefabID& geoType);
    static void GiveGeo(const engine::Ref<engine::Transform>& givenGeo, const PrefabID& givenGeoPrefabId);
    static void GiveGeo(const engine::Ref<engine::Transform>& givenGeo, const PrefabID& givenGeoPrefabId,
                        bool hideGivenGeo);
    // True when the pool of the identity's name is of another identity (the
    // copy is then left as it is). A name without a pool raises the set's
    // missing-key error.
    static bool GiveGeoToBuffer(const PrefabID& geoType, const engine::Ref<engine::Transform>& geoToAdd,
                                bool hideGeo);
    // Only reports the unwanted copy.
    static void QueueForDestruction(const engine::Ref<engine::Transform>& geoToDestroy);
    // Parks a copy: under the holding object (at its origin when hidden), with
    // its emission off, inactive until a take hands it out again.
    static void HoldGeo(const engine::Ref<engine::Transform>& geoToHold, bool hideHeldGeo);
    static void ParentToGroup(const engine::Ref<engine::Transform>& geoToParent, bool moveGeo);
    // Switches the emitters of the copy and of its active descendants.
    static void TryToggle(const engine::Ref<engine::Transform>& geoToToggle, bool enable);
    // Parks every copy of every pool and rewinds the rings: a partial reclaim
    // (end of a run) first resets the tile roots and leaves copies where they
    // stand; a full one (world cleared) moves them all to the holding origin.
    static void Reclaim(bool fullReclaim);
    // A new copy of the template of an identity, tagged "Buffered", kept
    // across scene loads, with its part cache when it is tile-bound.
    static engine::Ref<engine::Transform> CreateGeo(const PrefabID& prefabId);
    static void AddTilePool(const engine::Ref<engine::Transform>& AdditionTransform,
                            const PrefabID& prefabId);
    static void RemoveFromTilePool(const engine::Ref<engine::Transform>& key);
    static bool IfGeoBuffersContain(PrefabName name) { return geoBuffers().contains(name); }
    static bool IsBufferable(const PrefabID&) { return true; }
    static void PrintCreationDebug(const PrefabID& prefabType, std::string_view geoTransformName);

    // Handles compared by identity, a destroyed one included, as the map of
    // part caches keys them.
    struct SameHandle {
        bool operator()(const engine::Ref<engine::Transform>& a,
                        const engine::Ref<engine::Transform>& b) const {
            return a.key() == b.key();
        }
    };
    using AdditionMap = std::unordered_map<engine::Ref<engine::Transform>, std::shared_ptr<TilePool>,
                                           std::hash<engine::Ref<engine::Transform>>, SameHandle>;
    // The parts of every tile-bound copy, by the copy's root
    // (GameManager::additionDic in the run loop).
    static inline AdditionMap additionDic;

    // ---- the pool lists ----
    // A pool list names, for one level number, the templates to pool with
    // their kind and ring size: list 0 the common pools, kept for the whole
    // process; a world's list joins the set when the world's object set is
    // built (mergeBuffers) and leaves it when that set is taken down
    // (splitBuffers). The lists come from the pool description files
    // "BufferInfo/geoBuffer" + N of the app's resources, and from the
    // built-in lists in build mode.

    // The pools of the world last merged: reset by the split and kept until
    // the next merge; none before the first merge.
    static inline std::optional<GeoBufferSet> levGeoBuffers;
    // One unfilled pool per line of pool description levelId, in line order;
    // a missing file or a bad line throws.
    static GeoBufferSet GetLevelBufferByLevelOnLoad(int levelId);
    // Builds the current world's object set: loads its templates, then adds
    // its pools, unfilled, to the set. A name the set holds already is
    // reported ("Buffer Conflict:") and keeps the set's pool.
    static void mergeBuffers();
    // Takes that object set down: resets the world's pools and takes them
    // out of the set, unloads their bundles when templates come from the
    // repository, drops the world's templates and frees unused assets.
    static void splitBuffers();
    // Fills every pool of a list that is not filled yet.
    static void LoadLevelBuffer(const GeoBufferSet& list);

    // ---- row display ----
    // Keeps the run's board (SmartBoard::TileBoard) filled and shown ahead
    // of the ball: the leading row, RowsToBufferAhead rows ahead of the
    // ball's row, is added to the board when it is not there yet and its
    // tiles are displayed. Per row entered at most one segment is built
    // (a resumed run catches up first), five tiles displayed and five
    // rotation hand-overs made.

    static constexpr int RowsToBufferAhead = 25;
    static int GetLeadingRow();
    // The leading row, not resuming: once per row the ball enters.
    static void DisplayRow();
    // Puts a board row on the board if needed, then shows it. isArchiving is
    // set while a run resumed at a checkpoint or in place is being built.
    static void DisplayRow(int rowNumToDisplay, bool isArchiving);
    // Shows every board row from number up to the leading row, read again
    // before each row.
    static void DisplayStartingRows(int number, bool isArchiving);
    // Displays the tiles of a row on the board (columns 0 to 4), then hands
    // each rotation child of the row to its parent. A tile that fails is
    // logged and the row goes on with the next tile.
    static void TryAffectRow(int rowNum);

    // ---- the catalogue ----

    static constexpr std::string_view Resource_Perfab_Folder_Name = "Base/World/";
    static constexpr std::string_view Assets_Perfab_Folder_Name = "Pack/World/";
    // The holder of the catalogue's templates: inactive, kept across scene
    // loads.
    static constexpr std::string_view templateHolderName = "_Templates";

    // The path of every name, read from the two path files at set-up.
    static inline std::optional<PathMap> prefabPathsOnLoad;
    // The built-in tables: the 245 templates of the app's resources (used in
    // build mode only) and the 711 of the asset bundles, whose keys decide
    // where a name loads from and whose paths name the bundle to unload.
    static const PathMap& prefabPaths();
    static PathMap& prefabPathsNew();
    // The loaded templates; none until the common templates are loaded.
    static inline std::unique_ptr<TemplateSet> Prefabs;
    // The templates of the world now loaded (not the common ones).
    static inline NameTypeMap levelPrefabs;
    static inline bool IsBuildMode = false;
    static inline std::unique_ptr<GeoBufferSet> TongjiBuffers;
    static inline engine::Ref<BufferManager> m_bufferManager;
    static inline engine::Ref<engine::GameObject> bufferManager;
    static inline bool setup = false;

    // The first enabled manager is kept and sets up once; a later one is
    // destroyed, or switches itself off once the first has gone.
    void OnEnable() override;

    // Reads "PrefabInfo/prefabNameToPath" and "PrefabInfo/prefabNameToPathNew".
    static void LoadPrefabPathsOnLoad();
    // Loads the templates of a list: 0 the common ones (once), else a world's
    // (after removing the previous world's).
    static void LoadPrefabByLevel(int index);
    // The names and kinds listed by "BufferInfo/geoBuffer" + index.
    static NameTypeMap GetPrefabNameByLevelOnLoad(int index);
    // Finds and loads the template of one name; none when there is none.
    static Template GetRrefabByEnum(PrefabName name);
    // Gives a bundle template the shared master materials.
    static void ApplyPrefabMaterials(Template& prefab);
    // The pool kind of a name in the current world's built-in pool list;
    // Enemy when the list lacks it.
    static PrefabType GetPrefabTypeForPrefabName(PrefabName name);

    // The built-in pool list of a level as new unfilled pools (an empty set
    // for a level without one).
    static GeoBufferSet GetLevelBufferByLevel(int levelId);

    // Frees templates and assets that nothing uses any more: the templates
    // no entry of Prefabs holds, then the engine's unreferenced assets.
    static void UnloadUnusedPrefabs();

    // Test support: drops every pool, template, path, holder and counter.
    static void ResetForTests();

    // The set behind geoBuffers; none before its first read.
    static inline std::unique_ptr<GeoBufferSet> _geoBuffers;

private:
    static inline std::unique_ptr<PathMap> bundlePathTable;
    // Track templates come from the repository's asset bundles (the material
    // manager exists and reads world pictures natively); false without a
    // manager.
    static bool IsReadingFromRepository();
    // One unfilled pool per line of a pool description text (named `file` in
    // errors), in line order.
    static GeoBufferSet PoolsOf(std::string_view text, std::string_view file);
    static void LoadOne(PrefabName name, PrefabType type);
    static void ReadPathFile(std::string_view file);
    static Template MakeTemplate(const std::string& source, bool fromBundle);
};

}  // namespace game
