#include "scenery/MidgroundManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/media/Camera.h"
#include "engine/media/Graphics.h"
#include "framework/Debuger.h"
#include "numeric/MathUtilsRounding.h"
#include "numeric/Randomizer.h"
#include "scene_helpers/FloatAnim.h"
#include "scene_helpers/TransformUtilsFind.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "state/GameManagerShared.h"
#include "track/BufferManager.h"
#include "track/PrefabType.h"

ENGINE_COMPONENT(game::MidgroundManager, "MidgroundManager") {}

namespace game {

namespace {

// While a world is played its scene's camera is the main one; the menu's
// camera, which stays behind in the first scene, would place the first rows
// from where the menu last looked.
float MainCameraY() {
    engine::Ref<engine::Camera> camera;
    if (const auto manager = shared::GameManager::thisScript) camera = manager->m_mainCamera;
    if (!camera) camera = engine::Camera::main();
    return camera ? camera->transform()->position().y : 0.0f;
}

const MidgroundManager::BlockData& CurrentData() {
    return MidgroundManager::blockData()[static_cast<size_t>(MidgroundManager::currentWorldNum->Value())];
}

template <class Action>
void ForEachBlock(Action action) {
    for (MidgroundManager::Block& block : MidgroundManager::blocks) action(block);
}

}  // namespace

// ---- descriptions ----

MidgroundManager::BlockData::BlockData(float blockHeight, float blockLowerAmmount, float minX, float maxX,
                                       int blankChances, std::vector<PrefabName> prefabs)
    : Prefabs(std::move(prefabs)),
      Height(blockHeight),
      RiseHeight(blockLowerAmmount),
      StartingHeight(blockHeight + blockLowerAmmount),
      BlankChances(blankChances),
      offsetRange(minX, maxX) {}

// The top value of GetRandomInt comes up with weight 0.4, so a row has a
// block with probability 2 / (BlankChances + 1.4), on the +x side more often
// only when BlankChances is 0.
void MidgroundManager::BlockData::Draw(PrefabName& prefab, bool& hasBlock, float& signedOffset,
                                       float& side) const {
    prefab = Prefabs[static_cast<size_t>(Randomizer::GetRandomIndex(static_cast<int>(Prefabs.size())))];
    const int row = Randomizer::GetRandomInt(0, BlankChances + 1);
    hasBlock = row < 2;
    side = row == 0 ? 1.0f : row == 1 ? -1.0f : 0.0f;
    signedOffset = hasBlock ? offsetRange.Random() * side : 0.0f;
}

// ---- blocks ----

void MidgroundManager::Block::Place(const BlockData& data) {
    riseHeight = data.RiseHeight;
    PrefabName prefab;
    bool hasBlock = false;
    float signedOffset = 0;
    data.Draw(prefab, hasBlock, signedOffset, direction);
    transform = {};
    HasTransform = false;
    PrefabID = game::PrefabID::Null;
    if (hasBlock) {
        PrefabID = game::PrefabID(PrefabType::Midground, prefab);
        // The pools are expected to supply every scenery object; a take that
        // fails leaves the row empty rather than stopping the frame.
        try {
            transform = BufferManager::GetGeo(PrefabID, false);
        } catch (const std::exception& error) {
            Debuger::LogError(std::string("BGMN: ERROR: ") + error.what());
        }
        HasTransform = static_cast<bool>(transform);
        defaultPosition = {worldCenter + signedOffset, blocksEnd + globalOffset, data.StartingHeight};
        if (HasTransform)
            TransformUtils::Hide(transform);
        else
            Debuger::LogError("BGMN: ERROR: the pool gave no " + PrefabID.ToString() + " for the row at " +
                              std::to_string(defaultPosition.y));
    }
    isLowering = false;
    isLowered = false;
    blocksEnd += 1;
}

void MidgroundManager::Block::Clear() {
    if (HasTransform) BufferManager::GiveGeo(transform, PrefabID, true);
    transform = {};
    HasTransform = false;
}

void MidgroundManager::Block::UpdateRise(float rise) {
    if (!HasTransform || isLowered) return;
    float lower = 0;
    if (isLowering) {
        loweringTimer -= engine::Time::smoothDelta();
        if (loweringTimer <= 0) {
            isLowered = true;
            lower = 1;
        } else {
            lower = FloatAnim::PowerSmooth(1 - loweringTimer / loweringTime, true, false, 2);
        }
    }
    float up = FloatAnim::PowerSmooth(std::min(rise, 1.0f), false, true, 2);
    if (isLowering) up *= 1 - lower;
    if (!transform) return;
    transform->SetPosition({defaultPosition.x, defaultPosition.y - loweringAmmountY * lower,
                            defaultPosition.z - up * riseHeight + loweringAmmountZ * lower});
}

// ---- the ring ----

void MidgroundManager::Initialize(int worldIndex) {
    ConfigureMidground(worldIndex);
}

void MidgroundManager::Initialize(int worldIndex, float offset) {
    ConfigureMidground(worldIndex, offset);
}

void MidgroundManager::ConfigureMidground(int worldIndex, std::optional<float> offset) {
    if (!DeviceQualityChecker::QualityIsNotPour()) return;
    globalOffset = offset.value_or(0.0f);
    if (isInitialized) {
        currentWorldNum->Set(worldIndex);
        ForEachBlock([](Block& block) { block.Clear(); });
    } else {
        blocks.assign(BlockCount, Block());
        blocksLengthAsFloat = static_cast<float>(BlockCount);
        currentWorldNum.emplace(ThemeCount, worldIndex);
        currentBlock = MathUtils::Index(BlockCount, 0);
        risingBlock = MathUtils::Index(BlockCount, 0);
    }
    blocksEnd = static_cast<float>(blockStartingPoint);
    for (Block& block : blocks) {
        block = Block();
        block.Place(CurrentData());
    }
    tilesUntilBlockChange = 1;
    // -1 wraps to the last slot: the frontmost block.
    currentBlock.Set(-1);
    isInitialized = true;
    lastPosition = MainCameraY();
}

void MidgroundManager::UpdateMidground(float y) {
    if (!isInitialized) return;
    const int rows = MathUtils::Floored(y) - MathUtils::Floored(lastPosition);
    lastPosition = y;
    // One recycling per frame at most: rows passed in the same frame are not
    // made up later.
    if (rows >= 1) {
        tilesUntilBlockChange -= rows;
        if (tilesUntilBlockChange <= 0) {
            if (lastBlock) blocks[static_cast<size_t>(*lastBlock)].UpdateRise(1);
            lastBlock = currentBlock.Value();
            currentBlock.Append();
            Block& recycled = blocks[static_cast<size_t>(currentBlock.Value())];
            recycled.Clear();
            recycled.Place(CurrentData());
            tilesUntilBlockChange = 1;
        }
    }
    // Where the blocks stand only shows: a device that draws nothing (a
    // headless run) is spared the 31 moves. The recycling above stays, as its
    // draws from the shared random source shape the rest of the run.
    if (!engine::Graphics::device().drawsRenderers()) return;
    // The frontmost block gets the smallest rise, the one furthest behind
    // nearly 1; the remainder keeps the sign of y.
    const float remainder = std::fmod(y, 1.0f);
    risingBlock.Set(currentBlock);
    for (int i = 0; i < BlockCount; ++i) {
        const float rise = static_cast<float>(i) / blocksLengthAsFloat + remainder / blocksLengthAsFloat;
        blocks[static_cast<size_t>(risingBlock.Value())].UpdateRise(rise);
        risingBlock.Descend();
    }
}

bool MidgroundManager::WarnIfOutOfRange(int newWorldIndex, const char* operation) {
    if (newWorldIndex >= 0 && newWorldIndex < ThemeCount) return false;
    Debuger::LogWarning("BGMN: ERROR: Attempt to " + std::string(operation) +
                        "() new world num with a value of " + std::to_string(newWorldIndex) +
                        " - outside of value range 0 to " + std::to_string(ThemeCount - 1) +
                        ".  Indexing back within range");
    return true;
}

void MidgroundManager::StartGeneratingFor(int newWorldIndex) {
    if (!isInitialized) return;
    WarnIfOutOfRange(newWorldIndex, "StartGeneratingFor");
    currentWorldNum->Set(newWorldIndex);
    ForEachBlock([](Block& block) {
        if (block.HasTransform && !block.isLowering && !block.isLowered) {
            block.isLowering = true;
            block.loweringTimer = loweringTime;
        }
    });
}

void MidgroundManager::TryClear() {
    if (!isInitialized) return;
    ForEachBlock([](Block& block) { block.Clear(); });
    isInitialized = false;
}

void MidgroundManager::SwitchTo(int newWorldIndex, float offset) {
    if (!isInitialized) return;
    WarnIfOutOfRange(newWorldIndex, "SwitchTo");
    TryClear();
    ConfigureMidground(newWorldIndex, offset);
}

void MidgroundManager::ResetForTests() {
    blocks.clear();
    blocksLengthAsFloat = 0;
    isInitialized = false;
    currentWorldNum.reset();
    currentBlock = MathUtils::Index(BlockCount);
    lastBlock.reset();
    risingBlock = MathUtils::Index(BlockCount);
    blocksEnd = 0;
    globalOffset = 0;
    tilesUntilBlockChange = 0;
    lastPosition = 0;
}

}  // namespace game
