// The obstacles built as a stack of parts that rise as the ball comes near:
// the riser, the tree, the palm tree, the building, the tower and the wyrm.
// Every pose is a function of the row's distance alone; the only memory is
// the entry's cycle flag, which guards the one sound.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Debuger.h"
#include "level/LevelDesigner.h"
#include "numeric/MathUtilsBounds.h"
#include "numeric/MathUtilsPercent.h"
#include "obstacles/RoutineSteps.h"
#include "obstacles/TileAnimator.h"
#include "scene_helpers/FloatAnim.h"
#include "scene_helpers/TransformUtilsLook.h"
#include "scene_helpers/TransformUtilsPosition.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"

namespace game {

using namespace RoutineSteps;

namespace {

using Parts = std::vector<engine::Ref<engine::Transform>>;

// Every routine here leaves its tile alone while its row is farther ahead.
constexpr float riseAhead = 15;

void SetHeight(const engine::Ref<engine::Transform>& part, float height) {
    TransformUtils::SetY(part, height, true);
}

// This replaces the part's whole local rotation, so any turn about x or y is lost. RiseTower
// depends on that order: it writes its head's angle after this has zeroed it.
void TurnAboutZ(const engine::Ref<engine::Transform>& part, float degrees) {
    part->SetLocalEulerAngles(engine::Vector3(0, 0, degrees));
}

// The first `count` parts, or as many as the tile has.
size_t FirstParts(const Parts& parts, size_t count) {
    return std::min(parts.size(), count);
}

// A riser part's share of its rise: 0 below its start, 1 at the top. A part
// whose window starts at 1 itself (part 0 of a four-part riser) has no width
// to rise through; it stands at full height there, as every other part does.
float RiserShare(float progress, float start) {
    if (start == 1.0f) return progress < start ? 0.0f : 1.0f;
    return MathUtils::ToPercent01(progress, start, 1);
}

}  // namespace

// There is no return on p.before here, unlike in the tree, the building and the tower. From
// distance 15 down to 5.65 the parts are written in each call too, which holds them at the bottom
// of their rise.
void TileAnimator::RiseRiser(int32_t animRowNum, int32_t animTileNum) {
    constexpr float stagger = 0.225f;
    constexpr float lastPartLead = 1.4444445f;
    constexpr float lowHeight = 0.625f;
    // These three stand outside the try because the handler puts them in its message. A failure
    // while the row is fetched reports step 0 and the zero trio; inside the loop they name the
    // part being worked on.
    int step = 0;
    int partIndex = 0;
    MathUtils::IntTrio index(0, 0, 0);
    try {
        AnimatedRow& row = Row(animRowNum);
        float distance = row.Distance();
        if (distance > riseAhead) return;
        step = 1;
        Progress p = ProgressOf(distance, 5.65f, 2.65f);
        step = 3;
        Tile& tile = BoardTile(animRowNum, animTileNum);
        const Parts& parts = tile.AnimPartTransforms;
        const int n = static_cast<int>(parts.size());
        const int theme = LevelDesigner::CurrentWorldThemeNumber();
        // In themes 52 and 53 a part rises to height 1; in the others it stops at 0.625.
        const bool fullHeight = theme == 52 || theme == 53;
        step = 4;
        for (partIndex = 0; partIndex < n; ++partIndex) {
            step = 5;
            index = row[animTileNum].index;
            // The last part starts first; part 0 comes last.
            float lead = partIndex == 0 ? static_cast<float>(n - 1) + lastPartLead
                                        : static_cast<float>(n - 1 - partIndex);
            // With four parts the starts are 0 for part 3, 0.225 for part 2, 0.45 for part 1 and 1
            // for part 0. The windows all end at 1, so a part that starts later rises faster. At
            // progress 0.5 the shares are 0.5, about 0.355, about 0.091 and 0.
            float height = RiserShare(p.value, lead * stagger);
            if (!fullHeight) height *= lowHeight;
            SetHeight(parts[static_cast<size_t>(partIndex)], height);
            step = 6;
        }
        if (p.past) {
            step = 8;
            // The loop above has already written the final heights, so the entry is completed with
            // its parts in place. The sound has no FirstCheck of its own and is tied to this
            // completing call.
            Complete(animTileNum);
            tile.PlaySound();
            step = 10;
            tile.SwitchAddition(false);
        }
    } catch (const std::exception& failure) {
        // Only the text of the failure survives; its type becomes runtime_error, so a caller
        // cannot tell failures apart by type.
        throw std::runtime_error(
            "===>TileAnimator.RiseRiser==>" + std::to_string(step) +
            "==>cycleIndex:" + std::to_string(partIndex) + "==>IntTrio:" + index.ToString() + "=>param(" +
            std::to_string(animRowNum) + "," + std::to_string(animTileNum) +
            ")==>worldNum:" + std::to_string(shared::GameManager::WorldNum()) + "==>" + failure.what());
    }
}

void TileAnimator::RiseTree(int32_t animRowNum, int32_t animTileNum) {
    AnimatedRow& row = Row(animRowNum);
    float distance = row.Distance();
    if (distance > riseAhead) return;
    const bool special = row[animTileNum].altAnim.IsSpecialTrue();
    // The window is ten units of distance long, so a progress of 0.1 is one unit.
    Progress p = ProgressOf(distance, 12.65f, 2.65f);
    if (p.before) return;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    const Parts& parts = tile.AnimPartTransforms;
    if (special) {
        // The crown lands first; the parts then overshoot up together.
        SetHeight(tile.AnimTransform, 0.85f * FloatAnim::ImpactEarly(MathUtils::Clamp01(p.value), 0.125f));
        if (p.value >= 0.25f) {
            // The parts share one window, progress 0.25 to 0.4, which is distance 10.15 to 8.65,
            // and all get the same height.
            float o = FloatAnim::Overshoot(MathUtils::ToPercent01(p.value, 0.25f, 0.4f), 1.6666666f, 0.5f);
            for (const engine::Ref<engine::Transform>& part : parts) SetHeight(part, 0.075f * o);
            if (row.FirstCheck(animTileNum)) tile.PlaySound();
        }
    } else {
        // Each part grows over its own window of c, then the crown lands.
        const int n = static_cast<int>(parts.size());
        // The parts take one slot each and the crown takes the last two. With three parts c is
        // 0.2: they grow over 0 to 0.2, 0.2 to 0.4 and 0.4 to 0.6, and the crown has 0.6 to 1. The
        // 2 also keeps the divisor above zero for a tile without parts.
        const float c = 1.0f / static_cast<float>(n + 2);
        for (int i = 0; i < n; ++i) {
            float grown =
                MathUtils::ToPercent01(p.value, c * static_cast<float>(i), c * static_cast<float>(i + 1));
            SetHeight(parts[static_cast<size_t>(i)], 0.3f * FloatAnim::Overshoot(grown, 1.1666666f, 0.5f));
        }
        bool within = false;
        float t = MathUtils::ToPercent01(p.value, c * static_cast<float>(n), 1, &within);
        if (within) {
            SetHeight(tile.AnimTransform, 0.4f * FloatAnim::ImpactEarly(t, 0.1f));
            // The sound marks the start of the crown's move, not its landing; FirstCheck keeps the
            // later frames of the window silent.
            if (row.FirstCheck(animTileNum)) tile.PlaySound();
        }
    }
    if (p.past) Complete(animTileNum);
}

void TileAnimator::RisePalmTree(int32_t animRowNum, int32_t animTileNum) {
    constexpr size_t trunkParts = 10;
    AnimatedRow& row = Row(animRowNum);
    float distance = row.Distance();
    if (distance > riseAhead) return;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    const Parts& parts = tile.AnimPartTransforms;
    // Trunk and fronds both begin at distance 6, but the trunk is done at 4 and the fronds at
    // 2.25. That is why completion hangs on the fronds alone.
    Progress trunk = ProgressOf(distance, 6, 4);
    if (!trunk.before) {
        if (row.FirstCheck(animTileNum)) tile.PlaySound();
        for (size_t i = 0; i < FirstParts(parts, trunkParts); ++i) {
            float f = static_cast<float>(i);
            // Each trunk part has a tenth of the trunk's progress: part 3 grows from 0.3 to 0.4,
            // which is distance 5.4 to 5.2, and ends at height 0.2.
            SetHeight(parts[i], 0.2f * MathUtils::ToPercent01(trunk.value, 0.1f * f, 0.1f * (f + 1)));
        }
    }
    Progress fronds = ProgressOf(distance, 6, 2.25f);
    if (fronds.before) return;
    float x = FloatAnim::Impact(fronds.value, 0.1f);
    // The parts from index 10 on are the fronds, told apart by position in the list only. A tile
    // with ten parts or fewer has none to turn.
    for (size_t i = trunkParts; i < parts.size(); ++i) TurnAboutZ(parts[i], 120 * x);
    if (fronds.past) Complete(animTileNum);
}

void TileAnimator::RiseBuilding(int32_t animRowNum, int32_t animTileNum) {
    constexpr float storeyHeights[] = {0.685f, 0.88f, 0.505f, 1.559f, 0.723f};
    constexpr size_t storeys = std::size(storeyHeights);
    AnimatedRow& row = Row(animRowNum);
    float distance = row.Distance();
    if (distance > riseAhead) return;
    Progress p = ProgressOf(distance, 12, 6);
    if (p.before) return;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    const Parts& parts = tile.AnimPartTransforms;
    // One eased value drives all storeys, so they move together and differ only in how high they
    // end.
    float x = FloatAnim::ImpactLate(p.value, 0.1f);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i < storeys) {
            SetHeight(parts[i], x * storeyHeights[i]);
            continue;
        }
        // A part beyond the height table is kept at zero. With logging on, the warning repeats for
        // each such part in each frame of the rise.
        SetHeight(parts[i], 0);
        if (Debuger::EnableLog)
            Debuger::LogWarning("Tile Animator: Warning: Received unhandled case of " + std::to_string(i) +
                                " in RiseBuilding");
    }
    if (p.past) {
        tile.PlaySound();
        Complete(animTileNum);
    }
}

void TileAnimator::RiseTower(int32_t animRowNum, int32_t animTileNum) {
    constexpr size_t sections = 4;
    constexpr size_t top = 16;
    AnimatedRow& row = Row(animRowNum);
    float distance = row.Distance();
    if (distance > riseAhead) return;
    Progress p = ProgressOf(distance, 8.65f, 2.65f);
    if (p.before) return;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    const Parts& parts = tile.AnimPartTransforms;
    for (size_t i = 0; i < FirstParts(parts, sections); ++i) {
        const bool last = i == sections - 1;
        float f = static_cast<float>(i);
        // The first three sections split progress 0 to 0.6 evenly, and the fourth has 0.6 to 0.7,
        // about distance 5.05 to 4.45. ProgressOf takes rising bounds here, because progress grows
        // while distance shrinks.
        Progress c = last ? ProgressOf(p.value, 0.6f, 0.7f) : ProgressOf(p.value, 0.2f * f, 0.2f * (f + 1));
        if (c.before) continue;
        float landed = FloatAnim::ImpactLate(c.value, 0.1f);
        SetHeight(parts[i], last ? MathUtils::FromPercent(landed, 0.125f, 0.25f)
                                 : MathUtils::FromPercent(landed, 0.01f, 0.5f));
        if (!last) continue;
        // The arms unfold as the last section rises.
        if (row.FirstCheck(animTileNum)) tile.PlaySound();
        for (size_t j = sections; j < parts.size(); ++j) {
            // The fold goes by index: parts 4 to 7 start at -35 degrees, 8 to 11 at -20, 12 to 15
            // at -30, and all open to 0. Halfway, the first group stands at -17.5. The top, index
            // 16, passes through here with a fold of 0.
            float fold = j < 8 ? 35.0f : j < 12 ? 20.0f : j < 16 ? 30.0f : 0.0f;
            TurnAboutZ(parts[j], -(1 - c.value) * fold);
        }
    }
    // The top looks at the ball, also once the ball has passed.
    if (parts.size() > top) {
        const engine::Ref<engine::Transform>& head = parts[top];
        float angle =
            MathUtils::Clamp(TransformUtils::GetLookAtAngle(
                                 shared::GameManager::BallPosition().x - head->position().x, -distance),
                             -90.0f, 90.0f);
        // This must come after the arms' loop, which sets the top's rotation to zero in the same
        // frame. No Complete is called in this routine, since the top has to keep turning.
        head->SetLocalEulerAngles(engine::Vector3(0, angle, 0));
    }
}

void TileAnimator::RiseWyrm(int32_t animRowNum, int32_t animTileNum) {
    constexpr size_t segments = 8;
    AnimatedRow& row = Row(animRowNum);
    float distance = row.Distance();
    // No riseAhead check is needed: this window opens at distance 12, already inside that limit.
    Progress rear = ProgressOf(distance, 12, 7);
    if (rear.before) return;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    const Parts& parts = tile.AnimPartTransforms;
    if (rear.past) {
        // The bow starts at distance 7, where the rearing ends. This branch writes no height, so
        // the main part keeps the one it was last given.
        Progress bow = ProgressOf(distance, 7, 1);
        float s = FloatAnim::PowerSmooth(bow.value, true, false, 3);
        TurnAboutZ(tile.AltAnimTransform, row[animTileNum].animDir == Direction::Right ? -90 * s : 90 * s);
        // The segments uncurl from the 45 degrees that the rearing left them at, so the two phases
        // join without a jump.
        for (size_t i = 0; i < FirstParts(parts, segments); ++i) TurnAboutZ(parts[i], 45 * (1 - s));
        if (bow.past) {
            ShakeCamera(0.5f, animRowNum, false);
            Complete(animTileNum);
        }
        return;
    }
    row.SecondCheck(animTileNum);
    float s = FloatAnim::PowerSmooth(rear.value, false, true, 2);
    SetHeight(tile.AnimTransform, 3.5f * s);
    // The curl is finished at three quarters of the rearing, distance 8.25, and then holds at 45
    // degrees while the body still climbs. At progress 0.375 it is 22.5.
    for (size_t i = 0; i < FirstParts(parts, segments); ++i)
        TurnAboutZ(parts[i], 45 * std::min(rear.value / 0.75f, 1.0f));
}

}  // namespace game
