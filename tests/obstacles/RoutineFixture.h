#pragma once
// The obstacle routines over the one-segment board of the clip players
// (row r lies r rows along the track): parts hung under a tile by name,
// frames of a chosen length, and rotations compared as turns.

#include <initializer_list>
#include <string>
#include <string_view>

#include "ClipPlayerFixture.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "tests/support/Hooks.h"
#include "tiles/Tile.h"

namespace test {

class RoutineFixture : public ClipPlayerFixture {
protected:
    test::HookReset hookReset;
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;
    using TransformRef = engine::Ref<engine::Transform>;

    void SetUp() override {
        ClipPlayerFixture::SetUp();
        engine::TimeControl::Reset();
    }
    void TearDown() override {
        engine::TimeControl::Reset();
        ClipPlayerFixture::TearDown();
    }

    // A new part of that name under the tile's own object.
    static TransformRef PartOf(game::Tile& tile, const std::string& name) {
        return engine::GameObject::Create(name, tile.transform())->transform();
    }
    // The tile at that cell with a ground part.
    static game::Tile& GroundTile(IntTrio index) {
        game::Tile& tile = TileOf(index);
        tile.RootTransform = tile.transform();
        tile.SetGeoTransform(PartOf(tile, "ground"));
        return tile;
    }
    // A dressed tile (ClipPlayerFixture::Dress) whose particles are also its
    // burst (TileParticle), registered under that kind.
    Parts DressedEntry(IntTrio index, game::TileAnimator::AnimType kind,
                       std::initializer_list<std::string_view> clipNames) {
        Parts parts = Dress(index, clipNames);
        TileOf(index).TileParticle = parts.particles;
        game::TileAnimator::Add(index, kind);
        return parts;
    }
    static bool Emitting(const Parts& parts) {
        return parts.particles->emit && parts.particles->gameObject()->activeSelf();
    }
    // The clip part left shown somewhere by an earlier use.
    static void Displace(const Parts& parts) {
        parts.clip->gameObject()->SetActive(true);
        parts.clip->transform()->SetLocalPosition(Vector3(1, 2, 3));
    }
    // A frame whose time is `seconds` (the run's time scale applies).
    static void FrameOf(float seconds) { engine::TimeControl::BeginFrame(seconds); }

    // True when the two rotations are the same turn, to a tenth of a degree
    // (float rotations read back with that much noise).
    static bool Turned(Quaternion actual, Vector3 euler) {
        return Quaternion::Angle(actual, Quaternion::Euler(euler)) < 0.1f;
    }
    static bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; }
    // The entry's registry position: the only row, the entry of that column.
    static int EntryOf(int column) {
        TileAnimator::AnimatedRow& row = RowAt(0);
        for (int t = 0; t < row.Length(); ++t)
            if (row[t].index.z == column) return t;
        return -1;
    }
};

}  // namespace test
