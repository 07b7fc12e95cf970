// Laser triggers and the smashing of obstacles in the Smashed mode.

#include <stdexcept>
#include <string>

#include "framework/Debuger.h"
#include "level/TileVal.h"
#include "state/GameHudShared.h"
#include "state/GameManagerShared.h"
#include "tiles/BoardCells.h"
#include "tiles/Tile.h"
#include "track/ParticleManager.h"
#include "track/SmartBoard.h"

namespace game {

namespace {
constexpr int kRed = static_cast<int>(TileVal::TriggerRedLaser);
constexpr int kGreen = static_cast<int>(TileVal::TriggerGreenLaser);
// Where a switched-off laser's addition is put: far out of sight.
constexpr engine::Vector3 kOutOfSight{0, 0, 10000};

// Any trigger value other than red is treated as green, so the caller must filter first, as
// hidenLaser does.
bool Matches(int triggerValue, int laserValue) {
    if (triggerValue == kRed)
        return laserValue == static_cast<int>(TileVal::EnemyRedLaserH) ||
               laserValue == static_cast<int>(TileVal::EnemyRedLaserV);
    return laserValue == static_cast<int>(TileVal::EnemyGreenLaserH) ||
           laserValue == static_cast<int>(TileVal::EnemyGreenLaserV);
}
}  // namespace

void Tile::SayTriggerPartMissing(std::string_view part, const std::string& where) {
    // One report silences all later ones under this flag, whichever part they name.
    if (saidTriggerPartMissing) return;
    saidTriggerPartMissing = true;
    Debuger::LogWarning("TILE: WARNING: No " + std::string(part) + " at " + where +
                        "; the trigger's effect goes on without it");
}

// With rangeRow 3 at row 10, column 2, it covers columns 1 to 3 of rows 9 to 12, then row 13 in
// column 2 only. The two calls before the loop matter when rangeRow is 0, since the loop then
// reaches row 9 alone.
void Tile::HidenMatchTriggerLaser() {
    if (TypeVal != kRed && TypeVal != kGreen) return;
    const int r = Index.y;
    const int c = Index.z;
    const int reach = rangeRow;
    hidenLaser(r, c - 1, TypeVal);
    hidenLaser(r, c + 1, TypeVal);
    for (int i = -1; i <= reach - 1; ++i) {
        hidenLaser(r + i, c - 1, TypeVal);
        hidenLaser(r + i, c, TypeVal);
        hidenLaser(r + i, c + 1, TypeVal);
    }
    hidenLaser(r + reach, c, TypeVal);
    // Set even if no laser matched.
    isTrigger = true;
}

void Tile::hidenLaser(int _row, int _col, int _tileval) {
    const SegmentGrid* current = SmartBoard::TileBoard.CurrentSegment();
    // Drops cells beyond the board, so the caller need not clip its pattern: a trigger in column 0
    // also asks for column -1.
    if (_row < 0 || !current || _row >= current->Rows() || _col < 0 || _col > 4) return;
    if (_tileval != kRed && _tileval != kGreen) return;
    auto laser = BoardTile(Index.x, _row, _col);
    if (!laser || !Matches(_tileval, laser->TypeVal)) return;
    if (laser->m_AdditionTransform) {
        laser->m_AdditionTransform->SetLocalPosition(kOutOfSight);
    } else {
        SayTriggerPartMissing("laser addition", laser->ToString());
    }
    // The danger is cleared even when there was no addition to move; otherwise the laser tile
    // would keep its danger type.
    laser->dangerType = DangerType::Null;
}

void Tile::HideTile() {
    int step = 0;
    try {
        auto own = BoardTile(Index.x, Index.y, Index.z);
        engine::Ref<Tile> covered = own;
        // A back index redirects the hiding to the addition of another cell; without one the
        // tile's own addition is hidden.
        if (own && own->mBackIndex) {
            step = 1;
            covered = BoardTile(own->mBackIndex->x, own->mBackIndex->y, own->mBackIndex->z);
        } else {
            step = 2;
        }
        if (covered && covered->m_AdditionTransform)
            covered->m_AdditionTransform->gameObject()->SetActive(false);
        // Hiding the addition is repeated on every call, but the particles, score and ball
        // animation below run only until IsHideTile is set.
        if (IsHideTile) return;
        step = 3;
        ParticleManager::Detonate(PrefabName::newplay_Particle);
        shared::GameManager::ShowScoreFor(1);
        shared::GameManager::ScoreThisScore += 1;
        shared::GameHud::DisplaySmashedProgress(shared::GameManager::ScoreThisScore);
        if (auto ball = shared::GameManager::theBall; ball && ball->m_ballBase)
            ball->m_ballBase->PlayLeftAnimation();
        StartShake();
        IsHideTile = true;
    } catch (const std::exception&) {
        // The number tells how far the call got: 0 own lookup, 1 back cell, 2 own addition, 3
        // effects and score. A failure in Detonate ends in 3. The caught exception's own text is
        // not passed on.
        throw std::runtime_error("内层===>Tile.ShouldKillBall==>" + std::to_string(step));
    }
}

}  // namespace game
