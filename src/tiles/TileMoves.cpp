// What the ball does to jump, fragile and mover tiles: the take-off of a
// jump tile, the crumbling of a fragile tile's section, and the one-step
// slide of a mover's section, which rewrites the board and sets off the
// untouched auto movers next to the cells it lands on. The ends of a move
// and a fall (FinishMove, FallSection) are in TileMoveEnds.cpp.

#include <algorithm>
#include <vector>

#include "numeric/Directions.h"
#include "scene_helpers/FrameAnim.h"
#include "state/GameManagerShared.h"
#include "state/LevelConstructorShared.h"
#include "themes/MaterialName.h"
#include "tiles/BoardCells.h"
#include "tiles/Tile.h"
#include "tiles/TileMaterials.h"
#include "track/ParticleManager.h"
#include "track/SmartBoard.h"

namespace game {

namespace {
// The delay of a chained auto mover, added twice to the offset in single
// precision.
constexpr float kChainDelay = 0.35f;

// The result may be null, and callers test it before use.
engine::Ref<Tile> TileMovesBoardTileAt(MathUtils::IntTrio index) {
    return BoardTile(index.x, index.y, index.z);
}

// The pair's x moves the cell along z and its y along y; the trio's x is kept. Cell {2, 10, 3}
// with step {1, 0} lands on {2, 10, 4}.
MathUtils::IntTrio LandingCell(MathUtils::IntTrio index, MathUtils::IntPair step) {
    return {index.x, index.y + step.y, index.z + step.x};
}

// A kept buffer for the sections the tiles search, made with room for a
// large one: finding a section during a run then allocates nothing.
std::vector<MathUtils::IntTrio> SectionBuffer() {
    std::vector<MathUtils::IntTrio> buffer;
    buffer.reserve(64);
    return buffer;
}
// One per search, made with the program rather than on the first fall.
std::vector<MathUtils::IntTrio> fallingSection = SectionBuffer();
// Refilled by each chained Move, so its contents hold only until the next one starts. Move walks
// tileSection instead.
std::vector<MathUtils::IntTrio> movingSection = SectionBuffer();
// Separate from movingSection because StoreAdjacents fills it while Move is still working through
// its own section.
std::vector<MathUtils::IntTrio> neighbourSection = SectionBuffer();

bool Holds(ArrayUtils::List<MathUtils::IntTrio>& list, MathUtils::IntTrio index) {
    for (int32_t i = 0; i < list.Length(); ++i)
        if (list.Item(i) == index) return true;
    return false;
}
}  // namespace

// Super and successive jumps give particles and sound but queue no tile animation. A simulation
// jump does nothing, and only the ordinary jump shows the last ground frame and queues the Jump
// animation.
void Tile::Jump() {
    if (IsSuperJump || IsSuccessiveJump) {
        if (IsAdditionSwitchable && tileAdditionSwitch) tileAdditionSwitch->Next();
        ParticleManager::Detonate(PrefabName::Particles_PickupBig);
        PlaySound();
        return;
    }
    if (IsSimulationJump) return;
    SwitchGround();
    AddAnimation(Index, AnimType::Jump);
}

void Tile::Activate(bool on) {
    IsActivated = on;
    if (!IsMobileTrigger || !tileAdditionSwitch) return;
    // Steps only when the frame disagrees with the wanted state: switching on steps from the first
    // frame, switching off from a later one. Switching on a tile already past its first frame
    // changes nothing.
    if (on == tileAdditionSwitch->isFirst() && IsAdditionSwitchable) tileAdditionSwitch->Next();
}

// The flag is set even when the material cannot be changed, so the state does not depend on what
// is displayed.
void Tile::ActivateFragile() {
    IsActivated = true;
    if (shared::GameManager::DisableMaterialSwitching || !m_GeoTransform) return;
    ShareMaterial(m_GeoTransform, MaterialName::FragileActive);
}

// Marks the whole section as breaking, hangs its geometry on this tile so that one animation
// carries it all, then queues that animation. FallSection later uses the list filled here.
void Tile::Fragment(float animOffset, bool instantFall) {
    if (!instantFall && RootTransform) {
        const float y = RootTransform->position().y;
        // Keeps the offset from lagging behind the tile's row. With y 3 and offset 2, 3 + 1 - 2 is
        // 2, above 1, so the offset becomes 3.01; an offset of 3.5 is left alone.
        if (y + 1 - animOffset > 1) animOffset = (y + 1.01f) - 1;
    }
    ActivateFragile();
    if (!IsIsolated) {
        std::vector<MathUtils::IntTrio>& section = fallingSection;
        shared::LevelConstructor::GetTileSection(Index, section);
        // One place fewer than the section, as this tile is not its own child. The max keeps an
        // empty section from asking for -1.
        childrenTileGeos.Renew(std::max(0, static_cast<int32_t>(section.size()) - 1));
        HasChildGeosDisplayed = true;
        for (const auto& index : section) {
            if (index == Index) continue;
            auto member = TileMovesBoardTileAt(index);
            if (!member) continue;
            // A member whose ground was never shown has no geometry to carry;
            // it still breaks and falls with the section.
            auto geo = member->m_GeoTransform;
            if (geo && m_GeoTransform) {
                geo->SetParent(m_GeoTransform, true);
                member->ActivateFragile();
            } else {
                member->IsActivated = true;
            }
            // Added even without geometry, because FallSection needs the index to mark the member
            // as fallen.
            childrenTileGeos.Add(IndexedTransform{index, geo});
        }
    }
    AddAnimation(Index, AnimType::Faller, MathUtils::Tri(instantFall), direction, animOffset);
}

// Slides the section one step in the tile's direction. The board is rewritten at once, while the
// geometry follows through the queued animation; FinishMove later turns the cells nothing landed
// on into holes.
void Tile::Move(float animOffset) {
    // Set before neighbours are searched, so ShouldMoveAutoMover refuses this tile and a chain
    // cannot come back to it.
    IsActivated = true;
    if (tileAdditionSwitch) tileAdditionSwitch->ShowLast();
    const MathUtils::IntPair step = Directions::ToOffset(direction);
    ArrayUtils::List<MathUtils::IntTrio> adjacent;
    SmartBoard& board = SmartBoard::TileBoard;

    if (IsIsolated) {
        const auto dest = LandingCell(Index, step);
        if (board.IsValid(dest)) {
            if (!board.Item(dest))
                board.SetItem(dest, shared::LevelConstructor::CreateFakeTile(Index, dest));
            else if (auto there = TileMovesBoardTileAt(dest))
                there->SetFakeType(type, dangerType);
            // Looked up again because the tile may only just have been created.
            if (auto there = TileMovesBoardTileAt(dest)) there->SetAsMoved(step, HasPickup);
            StoreAdjacents(dest, nullptr, adjacent);
        }
    } else {
        std::vector<MathUtils::IntTrio>& section = movingSection;
        shared::LevelConstructor::GetTileSection(Index, section);
        tileSection.Renew(section);
        const int32_t n = tileSection.Length();
        childrenTileGeos.Renew(std::max(0, n - 1));
        HasChildGeosDisplayed = true;
        // A landing cell is often another member's cell. If section cells y 4 and 5 move to 5 and
        // 6, giving 5 its new type at once would make it pass the type of 4 on to 6, so type
        // changes wait until every member has been read.
        std::vector<IndexedType> deferred;
        deferred.reserve(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            const auto idx = tileSection.Item(i);
            auto member = TileMovesBoardTileAt(idx);
            // A hidden member is not carried and lands nowhere, but it stays in tileSection for
            // FinishMove.
            if (!member || member->IsHidden) continue;
            if (idx != Index && member->m_GeoTransform && m_GeoTransform) {
                member->m_GeoTransform->SetParent(m_GeoTransform, true);
                childrenTileGeos.Add(IndexedTransform{idx, member->m_GeoTransform});
            }
            const auto dest = LandingCell(idx, step);
            if (board.IsValid(dest)) {
                if (!board.Item(dest))
                    board.SetItem(dest, shared::LevelConstructor::CreateFakeTile(idx, dest));
                else
                    deferred.push_back(
                        IndexedType{dest, member->type, member->dangerType, member->HasPickup});
                if (auto there = TileMovesBoardTileAt(dest)) {
                    there->SetAsMoved(step, member->HasPickup);
                    // Lets the landing tile find the cell its content came from.
                    there->mBackIndex = idx;
                }
            }
            StoreAdjacents(dest, &tileSection, adjacent);
        }
        for (const auto& entry : deferred)
            if (auto there = TileMovesBoardTileAt(entry.Index))
                there->SetFakeType(entry.Type, entry.DangerType);
    }

    AddAnimation(Index, AnimType::Mover, MathUtils::Tri(false), direction, animOffset);
    // Read before the chained moves: a chained mover may rewrite this tile.
    float chainedOffset = animOffset + kChainDelay;
    // A start at offset 1 gives 1.35, then 1.7 for the chained movers, and their own chain starts
    // another 0.7 later.
    chainedOffset = chainedOffset + kChainDelay;
    for (int32_t i = 0; i < adjacent.Length(); ++i)
        if (auto next = TileMovesBoardTileAt(adjacent.Item(i))) next->Move(chainedOffset);
    adjacent.Reset();
}

// Collects the auto movers touching a landing cell without starting them; Move does that after its
// own animation is queued. An isolated mover passes no section.
void Tile::StoreAdjacents(MathUtils::IntTrio tileAhead, ArrayUtils::List<MathUtils::IntTrio>* section,
                          ArrayUtils::List<MathUtils::IntTrio>& adjacentAutoMovers) {
    IsMoved = true;
    const MathUtils::IntTrio around[] = {{tileAhead.x, tileAhead.y - 1, tileAhead.z},
                                         {tileAhead.x, tileAhead.y, tileAhead.z - 1},
                                         {tileAhead.x, tileAhead.y, tileAhead.z + 1},
                                         {tileAhead.x, tileAhead.y + 1, tileAhead.z}};
    for (const auto& cell : around) {
        // Also skips places around the landing cell where the board has nothing.
        if (SmartBoard::TileBoard.IsNull(cell)) continue;
        // Members of the moving section are not neighbours to be set off.
        if (!IsIsolated && section && Holds(*section, cell)) continue;
        auto neighbour = TileMovesBoardTileAt(cell);
        if (!neighbour) continue;
        // An isolated neighbour answers for itself. Otherwise its whole section is searched, since
        // the auto mover may sit in a cell that does not touch the landing cell.
        if (neighbour->IsIsolated) {
            if (ShouldMoveAutoMover(cell)) adjacentAutoMovers.AddNew(cell);
            continue;
        }
        std::vector<MathUtils::IntTrio>& neighbours = neighbourSection;
        shared::LevelConstructor::GetTileSection(cell, neighbours);
        for (const auto& member : neighbours)
            if (ShouldMoveAutoMover(member)) adjacentAutoMovers.AddNew(member);
    }
}

bool Tile::ShouldMoveAutoMover(MathUtils::IntTrio tileIndex) const {
    auto tile = TileMovesBoardTileAt(tileIndex);
    return tile && tile->IsMobileTrigger && tile->IsMoverAuto && !tile->IsActivated && !tile->IsMoved;
}

void Tile::SetAsMoved(MathUtils::IntPair offset, bool hasFakePickup) {
    IsMoved = true;
    HasFakePickup = hasFakePickup;
    // Offsets add up: two moves of {0, 1} leave {0, 2}.
    movedOffset = MathUtils::IntPair(movedOffset.x + offset.x, movedOffset.y + offset.y);
    // When a pickup slides onto a tile that has its own, the tile's own one gives way, so the cell
    // does not count two.
    if (HasPickup && HasFakePickup) HasPickup = false;
    IsMoveReplaced = true;
}

// Height is the z coordinate. The stored position is not updated, so a later Offset starts from
// the old height.
void Tile::SetHeight(float newHeight) {
    Height = newHeight;
    transform()->SetPosition({position.x, position.y, newHeight});
}

// Measured from the stored position, not from where the tile is now: two calls with the same
// amount move it once.
void Tile::Offset(engine::Vector3 ammount) {
    transform()->SetPosition(position + ammount);
}

void Tile::AnimateSaveTile() {
    AddSpecialAnimation(AnimType::Save);
}

}  // namespace game
