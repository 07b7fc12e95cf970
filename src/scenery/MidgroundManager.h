#pragma once
// The scenery beside and below the track: a ring of 31 block slots, one per
// row, from pooled objects that rise out of the depth as the camera comes
// near and sink away when the theme changes. Each time the camera passes a
// whole row the slot furthest behind is recycled into a new block one row
// beyond the front. Which objects a theme uses, how deep they stand, how far
// beside the track and how often a row stays empty comes from one block
// description per theme index. No scenery is built on devices of the
// poorest rendering quality.
//
// World units: x across the track (its centre line at 2.5), y along it (one
// unit per row), z down (the track surface at 0). The component has no
// frame step of its own; the run and the menu drive it, and all its state is
// class-wide.
//
// The block draws read the shared seeded random source, three per placed
// block (object, row, and the offset of a block), so every later seeded draw
// of a run depends on whether scenery exists, that is on the device quality.

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "numeric/Index.h"
#include "numeric/Range.h"
#include "track/PrefabID.h"
#include "track/PrefabName.h"

namespace game {

class MidgroundManager : public engine::Behaviour {
public:
    // One theme's description of its blocks.
    struct BlockData {
        BlockData(float blockHeight, float blockLowerAmmount, float minX, float maxX, int blankChances,
                  std::vector<PrefabName> prefabs);

        // Three draws in this order: the object (one draw even with a single
        // entry), the row (empty, or the side), and for a block its offset.
        void Draw(PrefabName& prefab, bool& hasBlock, float& signedOffset, float& side) const;

        std::vector<PrefabName> Prefabs;
        float Height = 0;
        float RiseHeight = 0;
        float StartingHeight = 0;
        int BlankChances = 0;
        MathUtils::Range offsetRange{0.0f, 0.0f};
    };

    // One slot of the ring.
    class Block {
    public:
        // A new block one row beyond the previous front, hidden until the
        // next rise pass places it.
        void Place(const BlockData& data);
        // Its object back to the pool, hidden.
        void Clear();
        // Places the object for a rise of 0 (deepest) to 1 (fully risen),
        // lowering it while it sinks away.
        void UpdateRise(float rise);

        game::PrefabID PrefabID = game::PrefabID::Null;
        engine::Ref<engine::Transform> transform;
        bool HasTransform = false;
        engine::Vector3 defaultPosition{};
        float riseHeight = 0;
        float direction = 0;
        float loweringTimer = 0;
        bool isLowering = false;
        bool isLowered = false;
    };

    static constexpr int blockStartingPoint = -3;
    static constexpr float worldCenter = 2.5f;
    static constexpr float backgroundDepth = 30.0f;
    static constexpr float loweringTime = 2.0f;
    static constexpr float loweringAmmountY = 10.0f;
    static constexpr float loweringAmmountZ = 15.0f;
    static constexpr int ThemeCount = 116;
    // One more slot than the rows of scenery.
    static constexpr int BlockCount = static_cast<int>(backgroundDepth) + 1;

    // The descriptions by theme index, built on first use.
    static const std::vector<BlockData>& blockData();
    static inline std::vector<Block> blocks;
    static inline float blocksLengthAsFloat = 0;
    static inline bool isInitialized = false;
    static inline std::optional<MathUtils::Index> currentWorldNum;
    static inline MathUtils::Index currentBlock{BlockCount};
    // Survives clears and reconfigurations.
    static inline std::optional<int> lastBlock;
    static inline MathUtils::Index risingBlock{BlockCount};
    static inline float blocksEnd = 0;
    static inline float globalOffset = 0;
    static inline int tilesUntilBlockChange = 0;
    static inline float lastPosition = 0;

    static void Initialize(int worldIndex);
    static void Initialize(int worldIndex, float offset);
    // Builds or rebuilds the whole ring for a theme index (wrapped into
    // range), its rows shifted by the offset.
    static void ConfigureMidground(int worldIndex, std::optional<float> offset = std::nullopt);
    // The frame step, given the camera's y: at most one recycled slot, then
    // the rise of all 31.
    static void UpdateMidground(float y);
    // New blocks take the theme's description; the standing ones sink away.
    static void StartGeneratingFor(int newWorldIndex);
    static void TryClear();
    static void SwitchTo(int newWorldIndex, float offset);

    // Uninitialised, no slots, lastBlock forgotten (tests).
    static void ResetForTests();

private:
    static bool WarnIfOutOfRange(int newWorldIndex, const char* operation);
};

}  // namespace game
