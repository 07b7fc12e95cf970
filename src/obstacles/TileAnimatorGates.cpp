// The shinto gates: two parts, the second a child of the first, brought
// between their far pose (part 1 raised to local z 0.6, part 2 sunk to local
// y -1) and rest as the ball comes near. The rising gate goes from far to
// rest, the falling gate from rest to far, over the same distance bands
// (each band's lower bound included, its upper bound excluded; d = 7 is in
// none), with the sounds swapped. Neither finishes: the pose keeps following
// the bands while the entry stays.

#include <stdexcept>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "obstacles/TileAnimator.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"

namespace game {

namespace {

constexpr float farRaise = 0.6f;
constexpr float farSink = -1;

void Place(const engine::Ref<engine::Transform>& part, float y, float z) {
    part->SetLocalPosition(engine::Vector3(0, y, z));
}

// The first band moves its part between 7 and 5.5 rows and holds it to 5.
float FirstBand(float distance) {
    return (distance - 5.5f) / 1.5f;
}
// The second moves its part over the whole band, 4.5 to 3 rows.
float SecondBand(float distance) {
    return (distance - 3) / 1.5f;
}

}  // namespace

void TileAnimator::RiseShinto(int32_t animRowNum, int32_t animTileNum) {
    int step = 0;
    bool part1Missing = true;
    bool part2Missing = true;
    bool firstFired = false;
    bool secondFired = false;
    try {
        AnimatedRow& row = Row(animRowNum);
        float distance = row.Distance();
        step = 1;
        Tile& tile = BoardTile(animRowNum, animTileNum);
        const engine::Ref<engine::Transform>& part1 = tile.AnimTransform;
        part1Missing = !part1;
        step = 2;
        const engine::Ref<engine::Transform>& part2 = tile.AltAnimTransform;
        part2Missing = !part2;
        if (distance > 7) {
            step = 4;
            Place(part1, 0, farRaise);
            Place(part2, farSink, 0);
        } else if (5 <= distance && distance < 7) {
            step = 5;
            if (row.FirstCheck(animTileNum)) {
                firstFired = true;
                tile.PlaySound();
            }
            Place(part1, 0, engine::Mathf::Lerp(0, farRaise, FirstBand(distance)));
        } else {
            step = 6;
            if (3 <= distance && distance < 4.5f) {
                if (row.SecondCheck(animTileNum)) {
                    secondFired = true;
                    tile.PlayAltSound();
                }
                Place(part1, 0, 0);
                Place(part2, engine::Mathf::Lerp(0, farSink, SecondBand(distance)), 0);
            } else if (distance < 3) {
                step = 7;
                Place(part1, 0, 0);
                Place(part2, 0, 0);
            }
        }
    } catch (const std::exception& failure) {
        using engine::text::FormatBool;
        throw std::runtime_error(
            "===>TileAnimator.RiseShinto==>" + std::to_string(step) +
            "==> ifPart1Null:" + FormatBool(part1Missing) + "==>ifPart2Null:" + FormatBool(part2Missing) +
            "==>ifFirstCheck:" + FormatBool(firstFired) + "==>iSecondCheck:" + FormatBool(secondFired) +
            "==>param:(" + std::to_string(animRowNum) + "," + std::to_string(animTileNum) +
            ")==>worldNum:" + std::to_string(shared::GameManager::WorldNum()) + "==>" + failure.what());
    }
}

void TileAnimator::FallShinto(int32_t animRowNum, int32_t animTileNum) {
    AnimatedRow& row = Row(animRowNum);
    float distance = row.Distance();
    Tile& tile = BoardTile(animRowNum, animTileNum);
    const engine::Ref<engine::Transform>& part1 = tile.AnimTransform;
    const engine::Ref<engine::Transform>& part2 = tile.AltAnimTransform;
    if (distance > 7) {
        Place(part1, 0, 0);
        Place(part2, 0, 0);
    } else if (5 <= distance && distance < 7) {
        if (row.FirstCheck(animTileNum)) tile.PlayAltSound();
        Place(part2, engine::Mathf::Lerp(farSink, 0, FirstBand(distance)), 0);
    } else if (3 <= distance && distance < 4.5f) {
        if (row.SecondCheck(animTileNum)) tile.PlaySound();
        Place(part1, 0, engine::Mathf::Lerp(farRaise, 0, SecondBand(distance)));
        Place(part2, farSink, 0);
    } else if (distance < 3) {
        Place(part1, 0, farRaise);
        Place(part2, farSink, 0);
    }
}

}  // namespace game
