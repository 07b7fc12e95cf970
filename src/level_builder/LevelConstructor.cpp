// The builder's working state and the making of one tile.

#include "level_builder/LevelConstructor.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "framework/QvLogic.h"
#include "scene_helpers/QvFollowItem.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"

namespace game {

namespace {
// The template of the follow item every new tile gets while the follow
// effect is on.
constexpr std::string_view kFollowItemTemplate = "FollowItem";
}  // namespace

// Reads the shared cursor afresh on each call, so a reference taken earlier still names the old
// cell once currentRow or currentCol has moved.
engine::Ref<Tile> LevelConstructor::currentTile() {
    return SegmentTile(currentRow, currentCol);
}

// The full form, on which every short form ends. The order of steps matters: the root is taken and
// squared, then hung under worldParent, and only then is its world height read and passed on with
// the attributes. worldParent must therefore already be the current run's object.
engine::Ref<Tile> LevelConstructor::MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                              int tileNum, bool tileFlipped, Tile::Type type,
                                              Tile::GroundType groundType, Tile::PickupType pickupType,
                                              Tile::DangerType dangerType, Tile::AnimType animType,
                                              Direction direction, Tile::Edge edge,
                                              std::optional<float> animValue) {
    engine::Ref<engine::Transform> root = BufferManager::GetGeo(PrefabType::Root, PrefabName::Root);
    if (!root) return {};
    // Roots are used again, so a turn left over from an earlier use is cleared before the tile is
    // filled.
    root->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    engine::Ref<Tile> tile = root->gameObject()->GetComponent<Tile>();
    if (!tile) return {};
    // Keeps the root's world place, so its height below stays the pool's.
    tile->transform()->SetParent(worldParent);
    // Catches a root that has no item yet, such as one that was not in the pool when
    // GiveFollowItems went through it.
    GiveFollowItem(*tile);
    // Half a cell is added because tileNum counts cell edges while the position is the cell's
    // middle: column 2 gives 2.5.
    const float posX = static_cast<float>(tileNum) + 0.5f;
    // Row numbers start again at 0 in each segment, so the segment's offset carries them to board
    // rows: row 3 of a segment starting at 20 gives 23.5.
    const float posY = static_cast<float>(rowNum) + segmentOffset + 0.5f;
    // The third coordinate is the height, taken from the root itself, since the layout gives only
    // a row and a column.
    tile->SetAttributes(root->gameObject(), segmentOffset, segmentNum, rowNum, tileNum, posX, posY,
                        root->position().z, typeVal, tileFlipped, type, groundType, pickupType, dangerType,
                        animType, direction, edge, animValue);
    return tile;
}

// Does nothing while the effect is off or when the tile already has an item, so it may be called
// for the same tile again and again. The item stays with the tile when its root is reused, which
// keeps it to one item per root.
void LevelConstructor::GiveFollowItem(Tile& tile) {
    const engine::Ref<QvLogic> logic = QvLogic::Instance();
    // These checks come before the load, so a game without the effect never asks for the template
    // here.
    if (!logic || !logic->FOLLOW_ITEM_LOGIC || tile.followItem) return;
    // A missing template is logged by the loader; the tile goes on without
    // the follow effect.
    const auto followTemplate = engine::Resources::Load<engine::Template>(kFollowItemTemplate);
    if (!followTemplate) return;
    const engine::Ref<engine::GameObject> item = engine::Instantiate(followTemplate);
    if (!item) return;
    const engine::Ref<QvFollowItem> followItem = item->GetComponent<QvFollowItem>();
    if (!followItem) {
        // Kept, the object would be made again for every use of the root.
        engine::Log::Error("LVCN: ERROR: The template " + std::string(kFollowItemTemplate) +
                           " has no QvFollowItem");
        // The object was not yet recorded on the tile or parented to it, so nothing else here
        // would hold on to it.
        engine::Destroy(item);
        return;
    }
    // Recording the item is what makes later calls for this tile return early.
    tile.followItem = followItem;
    const engine::Ref<engine::Transform> itemTransform = item->transform();
    // Parenting comes first because the local values that follow are measured from the tile; a
    // change of parent that keeps the world place would work them out anew.
    itemTransform->SetParent(tile.transform());
    // A zero offset puts the item exactly on the tile, wherever the tile is moved later.
    itemTransform->SetLocalPosition(engine::Vector3(0, 0, 0));
    itemTransform->SetLocalScale(engine::Vector3(1, 1, 1));
    // The all-zero quaternion, which the transform takes as no turn.
    itemTransform->SetLocalRotation(engine::Quaternion(0, 0, 0, 0));
}

// Goes through the stored roots once and leaves the decision to GiveFollowItem, so with the effect
// off the walk changes nothing, and a second walk adds no second item.
void LevelConstructor::GiveFollowItems() {
    const auto* pool = BufferManager::geoBuffers().find(PrefabName::Root);
    // There may be no entry for roots, an empty entry, or an entry without a stored list; each
    // simply means there is nothing to prepare, and MakeAsset still gives items one by one.
    if (!pool || !*pool || !(*pool)->StoredGeo()) return;
    for (const engine::Ref<engine::Transform>& root : *(*pool)->StoredGeo()) {
        if (!root) continue;
        // A root without a Tile component is passed over, as MakeAsset also gives no tile for it.
        if (const engine::Ref<Tile> tile = root->gameObject()->GetComponent<Tile>()) GiveFollowItem(*tile);
    }
}

// --- The short forms ---

engine::Ref<Tile> LevelConstructor::MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                              int tileNum, bool tileFlipped, Tile::Type type) {
    // Thirteen arguments fit only the full form, as the short forms take ten at most, so this call
    // cannot come back to a short form.
    return MakeAsset(typeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped, type,
                     Tile::GroundType::Standard, Tile::PickupType::Null, Tile::DangerType::Null,
                     Tile::AnimType::Null, Direction::Null, Tile::Edge::Null);
}

// Four forms take eight arguments, and the type of the last one alone picks between them: ground,
// pickup, danger or direction. Tile::PickupType::Null and Direction::Null thus reach different
// forms, though both end in the same attributes.
engine::Ref<Tile> LevelConstructor::MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                              int tileNum, bool tileFlipped, Tile::Type type,
                                              Tile::GroundType groundType) {
    return MakeAsset(typeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped, type, groundType,
                     Tile::PickupType::Null, Tile::DangerType::Null, Tile::AnimType::Null, Direction::Null,
                     Tile::Edge::Null);
}

// One of the two short forms that set an edge; this one pairs it with a chosen ground, the other
// with a direction.
engine::Ref<Tile> LevelConstructor::MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                              int tileNum, bool tileFlipped, Tile::Type type,
                                              Tile::GroundType groundType, Tile::Edge edge) {
    return MakeAsset(typeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped, type, groundType,
                     Tile::PickupType::Null, Tile::DangerType::Null, Tile::AnimType::Null, Direction::Null,
                     edge);
}

engine::Ref<Tile> LevelConstructor::MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                              int tileNum, bool tileFlipped, Tile::Type type,
                                              Tile::PickupType pickupType) {
    return MakeAsset(typeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped, type,
                     Tile::GroundType::Standard, pickupType, Tile::DangerType::Null, Tile::AnimType::Null,
                     Direction::Null, Tile::Edge::Null);
}

// Pickup comes before ground here, while the full form wants ground first, so the two change
// places in the call.
engine::Ref<Tile> LevelConstructor::MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                              int tileNum, bool tileFlipped, Tile::Type type,
                                              Tile::PickupType pickupType, Tile::GroundType groundType) {
    return MakeAsset(typeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped, type, groundType,
                     pickupType, Tile::DangerType::Null, Tile::AnimType::Null, Direction::Null,
                     Tile::Edge::Null);
}

// The ground stays Standard; a pickup with both a direction and another ground needs the full
// form.
engine::Ref<Tile> LevelConstructor::MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                              int tileNum, bool tileFlipped, Tile::Type type,
                                              Tile::PickupType pickupType, Direction direction) {
    return MakeAsset(typeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped, type,
                     Tile::GroundType::Standard, pickupType, Tile::DangerType::Null, Tile::AnimType::Null,
                     direction, Tile::Edge::Null);
}

engine::Ref<Tile> LevelConstructor::MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                              int tileNum, bool tileFlipped, Tile::Type type,
                                              Tile::DangerType dangerType) {
    return MakeAsset(typeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped, type,
                     Tile::GroundType::Standard, Tile::PickupType::Null, dangerType, Tile::AnimType::Null,
                     Direction::Null, Tile::Edge::Null);
}

// As with pickups, the ground comes last here and moves to the front of the attributes in the full
// call.
engine::Ref<Tile> LevelConstructor::MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                              int tileNum, bool tileFlipped, Tile::Type type,
                                              Tile::DangerType dangerType, Tile::GroundType groundType) {
    return MakeAsset(typeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped, type, groundType,
                     Tile::PickupType::Null, dangerType, Tile::AnimType::Null, Direction::Null,
                     Tile::Edge::Null);
}

engine::Ref<Tile> LevelConstructor::MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                              int tileNum, bool tileFlipped, Tile::Type type,
                                              Tile::DangerType dangerType, Direction direction) {
    return MakeAsset(typeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped, type,
                     Tile::GroundType::Standard, Tile::PickupType::Null, dangerType, Tile::AnimType::Null,
                     direction, Tile::Edge::Null);
}

// The only short form with three attributes after the type; danger and direction keep their order,
// and the ground moves ahead of both.
engine::Ref<Tile> LevelConstructor::MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                              int tileNum, bool tileFlipped, Tile::Type type,
                                              Tile::DangerType dangerType, Direction direction,
                                              Tile::GroundType groundType) {
    return MakeAsset(typeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped, type, groundType,
                     Tile::PickupType::Null, dangerType, Tile::AnimType::Null, direction, Tile::Edge::Null);
}

// The only short form that hands on an anim value. A value of 0 still counts as given, unlike the
// empty optional that the other forms leave.
engine::Ref<Tile> LevelConstructor::MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                              int tileNum, bool tileFlipped, Tile::Type type,
                                              Tile::DangerType dangerType, float animValue) {
    return MakeAsset(typeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped, type,
                     Tile::GroundType::Standard, Tile::PickupType::Null, dangerType, Tile::AnimType::Null,
                     Direction::Null, Tile::Edge::Null, animValue);
}

// The anim type is given without an anim value, so SetAttributes receives the empty optional for
// it.
engine::Ref<Tile> LevelConstructor::MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                              int tileNum, bool tileFlipped, Tile::Type type,
                                              Tile::AnimType animType, Direction direction) {
    return MakeAsset(typeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped, type,
                     Tile::GroundType::Standard, Tile::PickupType::Null, Tile::DangerType::Null, animType,
                     direction, Tile::Edge::Null);
}

engine::Ref<Tile> LevelConstructor::MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                              int tileNum, bool tileFlipped, Tile::Type type,
                                              Direction direction) {
    return MakeAsset(typeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped, type,
                     Tile::GroundType::Standard, Tile::PickupType::Null, Tile::DangerType::Null,
                     Tile::AnimType::Null, direction, Tile::Edge::Null);
}

// The edge follows the direction as in the full form, so both pass straight through and the ground
// stays Standard.
engine::Ref<Tile> LevelConstructor::MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                              int tileNum, bool tileFlipped, Tile::Type type,
                                              Direction direction, Tile::Edge edge) {
    return MakeAsset(typeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped, type,
                     Tile::GroundType::Standard, Tile::PickupType::Null, Tile::DangerType::Null,
                     Tile::AnimType::Null, direction, edge);
}

}  // namespace game
