// The display of a tile when its row comes into view: its ground and its
// addition taken from the pools and placed under the tile's root, their
// shared materials, frame switches and sound sources, the hand-over of a
// child's ground to the tile that animates it, and the animation set-up.
// Nothing here makes or destroys a scene object: the pools hand out their
// copies in turn, and only the frame switches and the list of hung grounds
// are allocated.

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Renderer.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "framework/QvLogic.h"
#include "numeric/EnumUtils.h"
#include "numeric/Randomizer.h"
#include "scene_helpers/FrameAnim.h"
#include "scene_helpers/QvFollowItem.h"
#include "scene_helpers/TransformUtilsFind.h"
#include "scene_helpers/TransformUtilsMove.h"
#include "state/FinishManagerShared.h"
#include "state/GameManagerShared.h"
#include "themes/MaterialManager.h"
#include "tiles/Tile.h"
#include "tiles/TileMaterials.h"
#include "track/BufferManager.h"
#include "track/SmartBoard.h"

namespace game {

namespace {
using game::MaterialName;

// The shared materials a tile's material gives its ground and the "shadow"
// and "base" parts of its addition. Materials without a row (FragileActive
// and the non-track ones) give nothing, and an addition's parts report them.
struct MaterialRow {
    MaterialName tile;
    MaterialName ground;
    MaterialName shadow;
    MaterialName base;
};
constexpr MaterialRow kMaterialRows[] = {
    {MaterialName::General, MaterialName::General, MaterialName::General, MaterialName::General},
    {MaterialName::Fragile, MaterialName::Fragile, MaterialName::Fragile, MaterialName::Fragile},
    {MaterialName::Mover, MaterialName::Mover, MaterialName::Mover, MaterialName::General},
    {MaterialName::MoverAuto, MaterialName::MoverAuto, MaterialName::MoverAuto, MaterialName::General},
};

const MaterialRow* MaterialRowFor(MaterialName tileMaterial) {
    for (const MaterialRow& row : kMaterialRows)
        if (row.tile == tileMaterial) return &row;
    return nullptr;
}

// Every part of the addition whose name begins with the prefix (the
// addition itself included) takes its column's material of the tile's row; a
// tile material without a row is reported instead.
void ShareWithParts(const engine::Ref<engine::Transform>& addition, const std::string& prefix,
                    const MaterialRow* row, MaterialName MaterialRow::*column, MaterialName tileMaterial) {
    if (!row) {
        Debuger::LogError("TILE: ERROR: Found unexpected addition " + prefix + " on ground material type " +
                          EnumUtils::ToString(tileMaterial, false));
        return;
    }
    // Walked in place: a list of the parts would be made for every tile shown.
    TransformUtils::VisitSubtree(addition, [&](const engine::Ref<engine::Transform>& part) {
        if (TransformUtils::StartsWith(part->gameObject()->name, prefix)) ShareMaterial(part, row->*column);
        return false;
    });
}

bool FollowLogicOn() {
    auto logic = QvLogic::Instance();
    return logic && logic->FOLLOW_ITEM_LOGIC;
}
}  // namespace

// Gives the object's renderer, when it has one, the shared material of the
// name: assigned, never copied, so that a theme's recolour reaches every
// displayed tile. Nothing without the material table or the material.
void ShareMaterial(const engine::Ref<engine::Transform>& node, MaterialName name) {
    if (!MaterialManager::Materials) {
        Debuger::LogWarning("TILE: WARNING: No shared materials yet for " + node->gameObject()->name);
        return;
    }
    auto renderer = node->gameObject()->GetComponent<engine::Renderer>();
    if (!renderer) return;
    if (auto material = (*MaterialManager::Materials)[name]) renderer->sharedMaterial = material;
}

void Tile::Display() {
    if (IsGeoDisplayed) return;
    IsGeoDisplayed = true;
    // The root's previous use may still be reached through these.
    m_GeoTransform = {};
    m_AdditionTransform = {};
    int step = 0;
    try {
        RootTransform->SetLocalEulerAngles(engine::Vector3::zero());
        step = 1;
        if (PrefabID.IsNotNull() && IsNotGeoHidden()) {
            step = 2;
            m_GeoTransform = BufferManager::GetGeo(PrefabID, false);
            step = 3;
            const bool follow = FollowLogicOn();
            // The copy may still be followed for the tile that showed it last.
            if (follow) QvFollowItem::ReleaseOfFirstHasTile(m_GeoTransform);
            m_GeoTransform->SetParent(RootTransform);
            if (QvLog::LOG_TILE_CREATE_ROOT)
                engine::Log::Error("创建在Root上" + RootTransform->gameObject()->name + " : " +
                                   m_GeoTransform->gameObject()->name);
            m_GeoTransform->SetLocalPosition(IsSecondFloor ? SecondFloorVector3 : engine::Vector3::zero());
            m_GeoTransform->SetEulerAngles(engine::Vector3(0, 0, -90.0f * geoRotations()));
            if (follow) {
                QvFollowItem& item = *followItem;
                const engine::Ref<engine::Transform> marker = item.moveNodeSrcPos->transform();
                marker->SetPosition(m_GeoTransform->position());
                marker->SetRotation(m_GeoTransform->rotation());
                item.moveNodeSrc = m_GeoTransform;
                const engine::Ref<engine::Transform> rotateNode = item.rotateNodeTilePos->transform();
                rotateNode->SetLocalPosition(engine::Vector3::zero());
                rotateNode->SetLocalRotation(engine::Quaternion::identity());
                item.startRun();
            }
            if (!shared::GameManager::DisableMaterialSwitching)
                if (const MaterialRow* row = MaterialRowFor(MaterialName))
                    ShareMaterial(m_GeoTransform, row->ground);
            step = 4;
            // A moving ground carries no ground switch.
            if (IsMover || IsMoverAuto || IsSlider)
                IsGroundSwitchable = false;
            else if (IsGroundSwitchable)
                FrameAnim::CollectInto(tileGroundSwitch, m_GeoTransform, "state");
        }
        step = 5;
        if (HasAddition && IsAdditionNotDisplayed()) DisplayAddition(m_GeoTransform);
        step = 6;
        if (IsBeamSwitchable) {
            engine::Log::Info("!!!");
            FrameAnim::CollectInto(tileBeamSwitch, TransformUtils::FindChild(m_GeoTransform, "beam"), "beam");
        }
        if (HasAudio || HasAltAudio) FindAudioSources();
        if (animType == AnimType::Null) return;
        step = 7;
        // A slider child's parent is a slider to its left, displayed already.
        if (IsAnimChild && IsSlider) AnimParent()->ReceiveChild(Index);
        // -30 and +30 in turn, across every caller of the counter.
        if (IsNeedRotation && !IsAnimChild) yAngle = 30.0f * static_cast<float>(Randomizer::GetRandomOne());
        step = 8;
        if (IsAnimNotSkipped()) CreateAnimator();
    } catch (const std::exception& e) {
        engine::Log::Error("display = " + EnumUtils::ToString(AdditionPrefabID.prefabName, false));
        engine::Log::Exception(e);
        const std::string ballKilled = engine::text::FormatBool(shared::GameManager::debugBallKilled);
        throw std::runtime_error(
            "Tile.Display==>" + std::to_string(step) + "==>BallKilled:" + ballKilled +
            "==>worldNum:" + std::to_string(shared::GameManager::WorldNum()) +
            "==> worldSmallLevel:" + std::to_string(shared::GameManager::WorldSmallNum) +
            "==>percent:" + engine::text::FormatFloat(shared::FinishManager::ProgressPercent()) +
            "==>ifBallKilled:" + ballKilled + "==>" + e.what());
    }
}

void Tile::FindAudioSources() {
    if (!m_AdditionTransform) {
        if (QvLog::LOG_SOUND_ERROR)
            Debuger::LogError("TILE: ERROR: Attempt to find audio source on empty Addition transform for: " +
                              ToString());
        return;
    }
    if (HasAudio) FindAudioSource("sound", "source", AudioPlayer);
    if (HasAltAudio) FindAudioSource("altSound", "alternate source", AltAudioPlayer);
}

void Tile::FindAudioSource(std::string_view nodeName, std::string_view kind,
                           engine::Ref<engine::AudioSource>& player) {
    if (auto found = TransformUtils::Find(nodeName, m_AdditionTransform)) {
        player = found->gameObject()->GetComponent<engine::AudioSource>();
        return;
    }
    if (QvLog::LOG_SOUND_ERROR)
        Debuger::LogError("TILE: ERROR: Attempt to find audio " + std::string(kind) +
                          " on a tile which didn't have an audio transform, specifically: " + ToString() +
                          " : " + m_AdditionTransform->gameObject()->name + "物体上缺少音效" +
                          std::string(nodeName));
}

void Tile::DisplayAddition(const engine::Ref<engine::Transform>&) {
    if (!HasAddition || IsAdditionDisplayed) return;
    IsAdditionDisplayed = true;
    m_AdditionTransform = BufferManager::GetGeo(AdditionPrefabID, false);
    if (!m_AdditionTransform) {
        Debuger::LogError("TILE: ERROR: Recieved null addition transform for " + ToString() +
                          ", with Addition PrefabID " + AdditionPrefabID.ToString());
        throw std::runtime_error("no " + AdditionPrefabID.ToString() + " addition to place");
    }
    m_AdditionTransform->SetParent(m_GeoTransform ? m_GeoTransform : RootTransform);
    m_AdditionTransform->SetLocalPosition(engine::Vector3::zero());
    m_AdditionTransform->SetLocalEulerAngles(engine::Vector3::zero());
    if (AdditionOffset) TransformUtils::MoveX(m_AdditionTransform, static_cast<float>(*AdditionOffset));
    if (IsMobileTrigger) {
        // Quarter turns: Top 0, Right 1, Bottom 2, Left 3; a diagonal gives a
        // half step. The arrow ends facing its direction in the world.
        const float d = static_cast<float>(Directions::ToInt(direction)) * 0.5f;
        const float g = geoRotations();
        if (d != g) m_AdditionTransform->Rotate(engine::Vector3(0, 0, -90.0f * (d - g)));
        IsAdditionSwitchable = true;
    }
    if (IsAdditionSwitchable) FrameAnim::CollectInto(tileAdditionSwitch, m_AdditionTransform, "state");
    if (shared::GameManager::DisableMaterialSwitching) return;
    const MaterialRow* row = MaterialRowFor(MaterialName);
    if (HasAdditionShadow)
        ShareWithParts(m_AdditionTransform, "shadow", row, &MaterialRow::shadow, MaterialName);
    if (HasAdditionBase) ShareWithParts(m_AdditionTransform, "base", row, &MaterialRow::base, MaterialName);
}

engine::Ref<Tile> Tile::AnimParent() const {
    return SmartBoard::TileBoard.Item(Index.x, Index.y, AnimParentTileNum).As<Tile>();
}

void Tile::ApplyRotationParent() {
    if (IsNeedRotation && IsAnimChild) AnimParent()->ReceiveChild(Index);
}

void Tile::ReceiveChild(MathUtils::IntTrio childIndex) {
    engine::Ref<Tile> child = SmartBoard::TileBoard.Item(childIndex).As<Tile>();
    if (!child) return;
    const engine::Ref<engine::Transform> childGeo = child->m_GeoTransform;
    if (!childGeo || !m_GeoTransform) {
        Debuger::LogError("TILE: ERROR: No ground to hang " + child->ToString() + " under " + ToString());
        return;
    }
    childGeo->SetParent(m_GeoTransform);
    childrenTileGeos.Add(IndexedTransform(childIndex, childGeo));
    HasChildGeosDisplayed = true;
}

void Tile::RecolorGround() {
    if (!IsGroundRecolorable) return;
    if (IsNotFragile()) {
        Debuger::LogError("TILE: ERROR: Attempt to recolor non-fragile tile " + ToString() +
                          ".  This functionality has only been coded for fragile tiles, so recheck logic");
        return;
    }
    if (shared::GameManager::DisableMaterialSwitching || !m_GeoTransform) return;
    ShareMaterial(m_GeoTransform, game::MaterialName::FragileActive);
}

}  // namespace game
