/*
 * Fetches a world's Level and End layouts, keeps them as bucket groups in one static map and picks
 * the segment to be built next. The work has two stages that must run in order: the Read functions
 * store a group with its raw text, and the Load functions parse that text into buckets. Both
 * stages remember what they last served, so that an unchanged request is skipped, and a failure
 * puts the world key back to -1. ChooseSegment then sets the chosen type, difficulty and index,
 * from which the Chosen queries look up their answers on every call.
 */
#include "level/LevelLoader.h"

#include <algorithm>
#include <stdexcept>

#include "BuildSettings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "level/GridData.h"
#include "level/LevelDesigner.h"
#include "persistence/SystemSafety.h"
#include "repository/ResourcesManager.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {

// There is no collector to run: releasing the engine's unused resources is
// what brackets every read.
void CollectAndUnload() {
    ResourcesManager::UnloadUnusedAssets();
}

std::string WithoutCR(std::string text) {
    std::erase(text, '\r');
    return text;
}

// True as soon as a text has been stored, parsed or not; GroupLoaded below also asks for a
// successful parse.
bool HasGroup(SegmentType type) {
    return LevelLoader::buckets().contains(type);
}

bool GroupLoaded(SegmentType type) {
    auto found = LevelLoader::buckets().find(type);
    return found != LevelLoader::buckets().end() && found->second->Loaded;
}

// The layout text of a world's file, deciphered when the resource is a
// "Level" one; none when there is no such resource.
std::optional<std::string> ReadLayoutText(SegmentType segmentType, int worldNum) {
    auto& groups = LevelLoader::buckets();
    // The old group goes before the new text is fetched. A failed read therefore leaves the type
    // with no group, which is what HasGroup relies on to notice it.
    if (groups.erase(segmentType) > 0) CollectAndUnload();
    std::string directory = std::string(LevelLoader::BucketMasterDirectoryName) + "/";
    std::string path = LevelLoader::BucketPath(segmentType, worldNum);
    engine::Asset<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) {
        engine::Log::Error("LVLD: WARNING: Found NO buckets of type " +
                           std::string(SegmentTypeName(segmentType)) +
                           "\n  Directory searched: " + directory + "\n  First name tried: " + path);
        CollectAndUnload();
        return std::nullopt;
    }
    // The text is held in a string of its own, so it outlives the asset released further down.
    std::optional<std::string> text = asset->text();
    // A "Level" text that does not decipher (not Base64, another key, cut
    // short, empty) is no layout: the type is left without a group.
    if (asset->name.find("Level") != std::string::npos) {
        // A failure gives none and does not return at once, so the asset is released on this path
        // too before the none reaches the caller.
        text = SystemSafety::TryStringDecryptByDES(*text, BuildSettings::DES_KEY, BuildSettings::DES_IV);
        if (!text)
            engine::Log::Error("LVLD: ERROR: " + path + " does not decipher; the type " +
                               std::string(SegmentTypeName(segmentType)) + " has no buckets");
    }
    engine::Resources::UnloadAsset(asset);
    CollectAndUnload();
    return text;
}

void StoreGroup(SegmentType segmentType, std::string text) {
    // Replaces any group of this type with an unparsed one: Loaded is false until LoadBucketByType
    // has run.
    LevelLoader::buckets()[segmentType] =
        std::make_unique<LevelLoader::BucketGroup>(segmentType, std::move(text));
}

}  // namespace

std::map<SegmentType, std::unique_ptr<LevelLoader::BucketGroup>>& LevelLoader::buckets() {
    // Built on first use, so the map is ready no matter which static code asks for it first.
    static std::map<SegmentType, std::unique_ptr<BucketGroup>> groups;
    return groups;
}

std::string LevelLoader::BucketPath(SegmentType segmentType, int worldNum) {
    // World 3 of the Level type gives "Buckets/Level3".
    return std::string(BucketMasterDirectoryName) + "/" + std::string(SegmentTypeName(segmentType)) +
           std::to_string(worldNum);
}

bool LevelLoader::ReadBucketByType(SegmentType segmentType, int worldNum) {
    std::optional<std::string> text = ReadLayoutText(segmentType, worldNum);
    if (!text) return false;
    StoreGroup(segmentType, std::move(*text));
    return true;
}

void LevelLoader::LoadBucketByType(SegmentType segmentType, int /*worldNum*/) {
    // A type without a group is passed over silently, so callers check HasGroup before or
    // GroupLoaded after. Errors from the parser pass through to the caller. The world number is
    // not needed, as the group already holds its text.
    auto found = buckets().find(segmentType);
    if (found != buckets().end()) found->second->Load();
}

// For a restart the Level layout is rewritten with its first rows in play
// emptied; a layout of several buckets is no single grid, so it is stored
// as read and the rows are emptied in the bucket in use once it is parsed.
bool LevelLoader::ArchivingReadBucketByType(SegmentType segmentType, int worldNum, int startRowNumber) {
    std::optional<std::string> read = ReadLayoutText(segmentType, worldNum);
    if (!read) return false;
    // Carriage returns go first, so that the grid reader and the stored text see the same bare
    // line ends.
    std::string text = WithoutCR(std::move(*read));
    if (segmentType == SegmentType::Level) {
        try {
            User::TileMap::GridData grid(text);
            // The clamp keeps the loop inside the grid: a start row of 12 on a grid of 10 rows
            // empties 10, and a negative one empties none.
            int rows = std::clamp(startRowNumber, 0, grid.m_height);
            for (int r = 0; r < rows; ++r)
                std::fill(grid.m_data[static_cast<size_t>(r)].begin(),
                          grid.m_data[static_cast<size_t>(r)].end(), 0);
            grid.Save(text);
            CollectAndUnload();
        } catch (const std::exception& error) {
            Debuger::LogError("LVLD: ERROR: The Level layout of world " + std::to_string(worldNum) +
                              " is not one grid (" + engine::Log::Excerpt(error.what(), 200) +
                              "); emptying " + std::to_string(startRowNumber) +
                              " rows of the bucket in use instead");
            // Leaves the emptying to LoadLevelBuckets, which can do it once the rows exist. A
            // negative start row counts as 0.
            pendingRestartRows = std::max(startRowNumber, 0);
        }
    }
    StoreGroup(segmentType, std::move(text));
    return true;
}

bool LevelLoader::ReadLevelBuckets(bool isRead, int startRowNumber) {
    int world = shared::GameManager::WorldNum();
    if (!isRead) {
        // For a level start, a change of either the world or the start row calls for a new read.
        if (readBucketId != world || startRowNumber != m_startReadRowNumber) {
            Reset();
            // Rows noted for an earlier layout must not be emptied in the one read now.
            pendingRestartRows.reset();
            bool level = ReadBucketByType(SegmentType::Level, world);
            bool end = ReadBucketByType(SegmentType::End, world);
            // The keys are set only after a good read, so that a world
            // repaired later is read again.
            readBucketId = level && end ? world : -1;
            m_startReadRowNumber = level && end ? startRowNumber : -1;
        }
    } else if (startRowNumber != m_startReadRowNumber) {
        Reset();
        pendingRestartRows.reset();
        bool level = ArchivingReadBucketByType(SegmentType::Level, world, startRowNumber);
        // The End layout is passed 0 rows and is never emptied; it only loses its carriage
        // returns.
        bool end = ArchivingReadBucketByType(SegmentType::End, world, 0);
        readBucketId = level && end ? world : -1;
        m_startReadRowNumber = level && end ? startRowNumber : -1;
    }
    // Asks the map and not the results above, because a skipped read has no results of its own.
    bool present = HasGroup(SegmentType::Level) && HasGroup(SegmentType::End);
    if (!present)
        engine::Log::Error("LVLD: ERROR: World " + std::to_string(world) +
                           " has no Level or End layout; the level cannot start");
    return present;
}

// Parses what ReadLevelBuckets stored, so it runs after that call and with the same arguments.
bool LevelLoader::LoadLevelBuckets(bool isRead, int startRowNumber) {
    int world = shared::GameManager::WorldNum();
    bool needed = isRead ? startRowNumber != m_startLoadRowNumber
                         : (loadBucketId != world || startRowNumber != m_startLoadRowNumber);
    if (needed) {
        // The keys are dropped before the work starts, so that an early return or an exception
        // leaves them unset and the next call tries again.
        loadBucketId = -1;
        m_startLoadRowNumber = -1;
        if (!HasGroup(SegmentType::Level) || !HasGroup(SegmentType::End)) return false;
        try {
            LoadBucketByType(SegmentType::Level, world);
            if (pendingRestartRows) {
                // The world index serves as the difficulty here. If it is above the last bucket,
                // the last bucket is the one emptied.
                SegmentBucket* bucket = (*buckets()[SegmentType::Level])[shared::GameManager::WorldIndex()];
                if (bucket) bucket->EmptyRowsInPlayOrder(std::min(*pendingRestartRows, bucket->TotalRows()));
                // Cleared once used, so that a later load does not empty rows again.
                pendingRestartRows.reset();
            }
            LoadBucketByType(SegmentType::End, world);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("LVLD: ERROR: The layouts of world ") + std::to_string(world) +
                               " could not be read: " + engine::Log::Excerpt(error.what(), 300));
            // Read again next time, so that a repaired file is picked up.
            readBucketId = -1;
            m_startReadRowNumber = -1;
            return false;
        }
        loadBucketId = world;
        m_startLoadRowNumber = startRowNumber;
    }
    // Also covers a skipped parse: a group that was stored anew but not parsed still has Loaded
    // false.
    return GroupLoaded(SegmentType::Level) && GroupLoaded(SegmentType::End);
}

// A small level is rebuilt from its start on every restart; the cached
// start rows stay as they are.
bool LevelLoader::ReadSmallLevelBuckets(int /*startRowNumber*/) {
    // Reads and parses in one call and compares no keys, so every call builds fresh groups.
    int world = shared::GameManager::WorldNum();
    Reset();
    pendingRestartRows.reset();
    bool level = ReadBucketByType(SegmentType::Level, world);
    bool end = ReadBucketByType(SegmentType::End, world);
    readBucketId = level && end ? world : -1;
    if (!level || !end) return false;
    // Unset while parsing, so that an exception cannot leave the key of an earlier load in place.
    loadBucketId = -1;
    try {
        LoadBucketByType(SegmentType::Level, world);
        LoadBucketByType(SegmentType::End, world);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("LVLD: ERROR: The layouts of world ") + std::to_string(world) +
                           " could not be read: " + engine::Log::Excerpt(error.what(), 300));
        readBucketId = -1;
        return false;
    }
    loadBucketId = world;
    return GroupLoaded(SegmentType::Level) && GroupLoaded(SegmentType::End);
}

// Rewinds choices without dropping texts or parsed buckets, so a level can be played again from
// the cache.
void LevelLoader::TryResetChoices() {
    for (auto& [type, group] : buckets()) group->Reset();
}

void LevelLoader::Clear() {
    // Destroys the buckets, so pointers and references got from the Chosen queries are no longer
    // valid. The chosen values stay, but the queries then find no group and answer with null, 0 or
    // an empty list.
    buckets().clear();
    readBucketId = loadBucketId = -1;
    m_startReadRowNumber = m_startLoadRowNumber = -1;
    pendingRestartRows.reset();
}

void LevelLoader::ChooseSegment(int segmentsTravelled, float /*segmentOffset*/,
                                std::optional<SegmentType> forcedType) {
    // The first segment of a random start comes before a forced type, and a forced type before the
    // designer's choice. A forced End uses the world index as its difficulty; other forced types
    // use 0.
    SegmentID id;
    if (segmentsTravelled == 0 && LevelDesigner::RandomStart())
        id = SegmentID(SegmentType::Start, 0);
    else if (forcedType)
        id = SegmentID(*forcedType, *forcedType == SegmentType::End ? shared::GameManager::WorldIndex() : 0);
    else
        id = LevelDesigner::GetSegmentChoice(segmentsTravelled, shared::GameManager::TileBoardLength());
    // Both must be set before the lookup below, which finds the bucket by them.
    ChosenType = id.Type;
    ChosenDifficulty = id.Difficulty;
    SegmentBucket* bucket = ChosenSegmentBucket();
    if (!bucket) {
        Debuger::LogError("LVLD: ERROR: Attempt to ChooseSegment() of Bucket " + id.ToString() +
                          ", which has not yet been loaded!");
        return;
    }
    // When the bucket serves nothing the old index stays; ChosenSegment checks it against the new
    // bucket.
    if (std::optional<int> index = bucket->ChooseSegment()) ChosenSegmentIndex = *index;
}

LevelLoader::SegmentBucket* LevelLoader::ChosenSegmentBucket() {
    auto found = buckets().find(ChosenType);
    if (found == buckets().end()) return nullptr;
    // The group clamps the difficulty, so the bucket returned may be a lower one than
    // ChosenDifficulty names.
    return (*found->second)[ChosenDifficulty];
}

LevelLoader::Segment* LevelLoader::ChosenSegment() {
    SegmentBucket* bucket = ChosenSegmentBucket();
    // The range check is needed because a debug segment number reaches the index unchecked. A
    // dropped bucket has a total of 0 and so always gives null.
    if (!bucket || ChosenSegmentIndex < 0 || ChosenSegmentIndex >= bucket->SegmentsTotal) return nullptr;
    return &(*bucket)[ChosenSegmentIndex];
}

const std::vector<LevelLoader::Row>& LevelLoader::ChosenSegmentTiles() {
    // Static, so that the reference returned without a chosen segment stays valid.
    static const std::vector<Row> none;
    Segment* segment = ChosenSegment();
    return segment ? segment->Tiles : none;
}

int LevelLoader::ChosenSegmentLength() {
    Segment* segment = ChosenSegment();
    return segment ? segment->Length() : 0;
}

// Counts the segments in the bucket, while ChosenSegmentLength counts the rows of one segment.
int LevelLoader::ChosenSegmentBucketLength() {
    SegmentBucket* bucket = ChosenSegmentBucket();
    return bucket ? bucket->SegmentsTotal : 0;
}

// The row, counted from 1, at which a small level begins inside its first segment, or 0 when no
// such start was set.
int LevelLoader::ChosenSegmentStart() {
    SegmentBucket* bucket = ChosenSegmentBucket();
    return bucket ? bucket->StartOffset : 0;
}

}  // namespace game
