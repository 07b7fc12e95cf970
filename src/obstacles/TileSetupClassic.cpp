// The set-up recipes of the classic obstacles: their parts are found by name
// under the tile's addition (a few take them from the pool entry) and given
// the pose from which their routines start.

#include <cmath>
#include <string>

#include "config/CrownRandom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "level/LevelDesigner.h"
#include "obstacles/TileSetupBlocks.h"
#include "scene_helpers/FrameAnim.h"
#include "scene_helpers/TransformUtilsFind.h"
#include "scene_helpers/TransformUtilsPosition.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "tiles/Tile.h"
#include "track/TilePool.h"

namespace game::TileSetup {

namespace {

using Parts = std::vector<engine::Ref<engine::Transform>>;

// The part at a place of a list; none past its end.
engine::Ref<engine::Transform> At(const Parts& parts, size_t i) {
    // An index past the end gives an empty reference instead of undefined behaviour. The pose
    // helpers skip empty parts, so recipes can ask for a fixed place, such as At(arms, 2), without
    // checking how many parts the template has.
    return i < parts.size() ? parts[i] : engine::Ref<engine::Transform>();
}

// The crusher's and roller's frame sequence steps on when the plain form
// (alternate flag false) stands on a switchable addition.
void StepPlainAddition(Tile& tile) {
    // Reads the alternate flag as it stands at the call, so a recipe that also writes the flag
    // must call this first, as Roller does. The pointer is tested as well because the switchable
    // flag alone does not prove that a switch is there.
    if (tile.alternateAnim.IsFalse() && tile.IsAdditionSwitchable && tile.tileAdditionSwitch)
        tile.tileAdditionSwitch->Next();
}

template <class C>
engine::Ref<C> ComponentOf(const engine::Ref<engine::Transform>& part) {
    // Accepts an empty part, so a lookup by name can be passed straight in. The result can be
    // empty too, and callers that touch the component test it before use.
    return part ? part->gameObject()->GetComponent<C>() : engine::Ref<C>();
}

// The crown's two looks under the pickup: the crown itself or a random box.
void ShowCrownAs(const engine::Ref<engine::Transform>& pickup, bool asBox) {
    // Both children are set on every call, one on and one off. Setting only the wanted one could
    // leave the other look visible from an earlier set-up.
    SetActive(ChildNamed(pickup, "crownpart"), !asBox);
    SetActive(ChildNamed(pickup, "boxpart"), asBox);
}

// The position is relative to the parent but the turn is in world space, so the crown faces the
// same way however its tile is turned. Plain pickups get a different turn, {270, 0, 0}, in
// SetUpPickup.
void SetCrownPose(const engine::Ref<engine::Transform>& pickup) {
    SetLocalPosition(pickup, {0, 0, 0});
    SetWorldEuler(pickup, {90, 180, 0});
}

// The laser's beam part starts without emission and without random force.
void QuietBeam(const engine::Ref<engine::Transform>& beam) {
    // The emitter and the animator are looked up and tested separately, so a beam with just one of
    // them still has that one quieted.
    if (auto emitter = ComponentOf<engine::ParticleEmitter>(beam)) emitter->emit = false;
    if (auto animator = ComponentOf<engine::ParticleAnimator>(beam)) animator->rndForce = {0, 0, 0};
}

// Shared start of Laser and FloodLaser. It must run before their loops, because it fills
// AnimPartTransforms, and before QuietBeam, which works on the AltAnimTransform found here.
void FindLaserParts(Tile& tile) {
    tile.AnimTransform = FindPart(tile, "anim");
    tile.AltAnimTransform = FindPart(tile, "altAnim");
    FindParts(tile, "part", tile.AnimPartTransforms);
    SetWorldEuler(tile.AdditionTransform(), {270, 0, 0});
}

// The block row's clip and particles, from the direct children of the
// first "nani".
void TakeBlockParts(Tile& tile, const engine::Ref<engine::Transform>& nani, bool sampleClips) {
    // Children are matched by exact, case-sensitive name. If two share a name, the later one wins,
    // and with no match the tile's field is left as it was.
    for (const auto& child : ChildrenOf(nani)) {
        const std::string& name = child->gameObject()->name;
        if (name == "part1") {
            tile.newAnimTrasFromAnimation = ComponentOf<engine::Animation>(child);
            // BlockRow asks for sampling, so the clip's pose is applied during set-up;
            // CounterTurnedBlock passes false and only has the clip stored. The test covers a
            // "part1" without an animation component.
            if (sampleClips && tile.newAnimTrasFromAnimation) tile.newAnimTrasFromAnimation->Sample();
        } else if (name == "Particle") {
            tile.TileParticle = ComponentOf<engine::ParticleEmitter>(child);
        }
    }
}

// The height of the snaker's addition above its tile.
float SnakerHeight(TileTypes::AnimType animType) {
    // Snaker writes this value to z of the addition's local position, not to y. Kinds not named
    // here get 0.001, so a new snaker kind needs a case only if it must lie at another height.
    switch (animType) {
        case TileTypes::AnimType::EnemyRetroSnaker01:
            return 0.005f;
        case TileTypes::AnimType::EnemySnakerLeftMove:
        case TileTypes::AnimType::EnemySnakerRightMove:
            return 0;
        default:
            return 0.001f;
    }
}

// The last part found is the pillar's top and the others are its segments, placed by index, so the
// scene order of the "part" objects matters. Heights count downwards: segment i normally stands at
// y = -i.
void SetUpPillar(Tile& tile) {
    tile.AnimTransform = FindPart(tile, "anim");
    FindParts(tile, "part", tile.AnimPartTransforms);
    const Parts& parts = tile.AnimPartTransforms;
    // back() on an empty list is undefined, so a template without parts has to leave here, before
    // the top is taken.
    if (parts.empty()) return;
    const int n = static_cast<int>(parts.size());
    const auto& top = parts.back();
    // Takes a part index and a depth in whole units. They differ below the gap of a safe pillar,
    // where part i stands one unit deeper than its index.
    auto standAt = [&](int i, int height) {
        SetLocalPosition(parts[static_cast<size_t>(i)], {0, -float(height), -0.02f});
    };

    // Only the two safe kinds get a gap. Every other danger type takes this branch and becomes a
    // closed column.
    if (tile.dangerType != TileTypes::DangerType::PillarSafe &&
        tile.dangerType != TileTypes::DangerType::PillarSafeSlider) {
        // The closed column does not use the top. With five parts, parts 0 to 3 stand at y = 0,
        // -1, -2 and -3 and part 4 is hidden. With a single part the loop does not run and just
        // the hiding remains.
        TransformUtils::Hide(top);
        for (int i = 0; i <= n - 2; ++i) standAt(i, i);
        return;
    }
    // A safe pillar has a gap at part k, where the top comes down to.
    if (!tile.animValue)
        Debuger::LogError("TILE: ERROR: The safe pillar " + tile.ToString() +
                          " has no animation value; its gap is set up as for 0");
    // The animation value counts segments from 1 while k counts from 0, and fractions are cut off:
    // 3 and 3.9 both give k = 2. A missing value counts as 0 and gives k = -1, which matches no
    // part, so none is hidden and the top is not moved.
    const int k = static_cast<int>(std::trunc(tile.animValue.value_or(0))) - 1;
    // Worked case with five parts and value 3, so k = 2: parts 0 and 1 stand at y = 0 and -1, part
    // 2 is hidden, the top goes to -3 and part 3 to -4. The place at -2 stays free as the gap.
    for (int i = 0; i <= n - 2; ++i) {
        if (i < k) {
            standAt(i, i);
        } else if (i == k) {
            // The hidden segment's own place is the opening, and the top closes the lower half
            // directly beneath it at depth k + 1.
            TransformUtils::Hide(parts[static_cast<size_t>(i)]);
            SetLocalPosition(top, {0, -float(k + 1), -0.02f});
        } else {
            // The top now occupies depth k + 1, so each later segment moves down by one to make
            // room for it.
            standAt(i, i + 1);
        }
    }
}

// Three exclusive cases, each with its own pose: one special kind, the crowns, and all other
// pickups. The order of the tests matters, since the first match returns.
void SetUpPickup(Tile& tile) {
    using A = TileTypes::AnimType;
    tile.PickupTransform = FindPart(tile, "pickup");
    const auto& pickup = tile.PickupTransform;
    // Tested before IsCrown, so a tile of this kind gets this pose and keeps its look even if it
    // is also marked as a crown.
    if (tile.animType == A::Pickup_KEY_1111_Level93_TEST) {
        SetLocalPosition(pickup, {0, 0, -0.5f});
        SetWorldEuler(pickup, {270, 0, 0});
        return;
    }
    // For the big air kind the && below stops early, so CrownRandom is asked only for the other
    // crowns.
    if (tile.IsCrown) {
        SetCrownPose(pickup);
        // The big air pickup always shows the crown itself.
        const bool asBox = tile.animType != A::PickupAirBig && CrownRandom::getCrownRandomEanble();
        if (asBox && QvLog::LOG_CROWN) engine::Log::Error("设置成？盒子的皇冠");
        ShowCrownAs(pickup, asBox);
        return;
    }
    // The big air pickup is raised 1.5 along y. Others are set back to zero explicitly, so an
    // offset left from an earlier set-up does not remain.
    SetLocalPosition(
        pickup, tile.animType == A::PickupAirBig ? engine::Vector3{0, 1.5f, 0} : engine::Vector3{0, 0, 0});
    SetWorldEuler(pickup, {270, 0, 0});
}

// Collects the tower and three arms from two different parents into one list of four, then lowers
// each to its own starting depth. The pulse particles are found in the same pass over the children
// of "anim".
void SetUpTesla(Tile& tile) {
    tile.AnimTransform = FindPart(tile, "anim");
    tile.AltAnimTransform = FindPart(tile, "altAnim");
    engine::Ref<engine::Transform> tower;
    for (const auto& child : ChildrenOf(tile.AnimTransform)) {
        const std::string& name = child->gameObject()->name;
        if (name == "tesla_tower") tower = child;
        // The particle system sits on the first child of "radio_pulse", not on the pulse itself.
        // The child count is checked first because GetChild(0) needs a child to return.
        if (name == "radio_pulse" && child->childCount() > 0)
            tile.AnimParticleSystem = ComponentOf<engine::ParticleEmitter>(child->GetChild(0));
    }
    const Parts arms = ChildrenOf(tile.AltAnimTransform);
    // The list has four places whatever the template holds: the tower at 0 and the arms at 1 to 3,
    // with an empty reference where one is missing. The loop over four heights relies on this
    // fixed length.
    tile.AnimPartTransforms = {tower, At(arms, 0), At(arms, 1), At(arms, 2)};
    // Paired with the list by index: the tower starts at y = -1.1 and the arms at -0.2, -0.55 and
    // -0.9. Reordering either list without the other would swap the depths.
    const float heights[] = {-1.1f, -0.2f, -0.55f, -0.9f};
    for (size_t i = 0; i < 4; ++i) SetLocalPosition(tile.AnimPartTransforms[i], {0, heights[i], 0});
    ParticlesOff(tile.AnimParticleSystem);
}

// Works on the first "anim" part alone, turning it by the tile's direction and then preparing its
// direct children by name. Children with other names are left untouched.
void SetUpTurret(Tile& tile) {
    FindParts(tile, "anim", tile.AnimPartTransforms);
    // front() on an empty list is undefined, so a template without an "anim" part ends the set-up
    // here.
    if (tile.AnimPartTransforms.empty()) return;
    const auto& turret = tile.AnimPartTransforms.front();
    // Right turns the turret by +90 about z and Left by -90. For any other direction nothing is
    // written and the turret keeps the turn it has.
    if (tile.direction == Direction::Right) SetWorldEuler(turret, {0, 0, 90});
    if (tile.direction == Direction::Left) SetWorldEuler(turret, {0, 0, -90});
    for (const auto& child : ChildrenOf(turret)) {
        const std::string& name = child->gameObject()->name;
        if (name == "laser") {
            // The beam's length along z comes from the tile, while x and y stay at 1.
            child->SetLocalScale({1, 1, tile.turret_laser_z_scale});
            child->SetLocalPosition({0, 0, -0.3f});
            // Only the renderer is switched off. The laser's object stays active and is kept in
            // AltAnimTransform, so it can be reached without another search.
            if (auto renderer = ComponentOf<engine::Renderer>(child)) renderer->enabled = false;
            tile.AltAnimTransform = child;
        } else if (name == "particles") {
            tile.AnimParticleSystem = ComponentOf<engine::ParticleEmitter>(child);
            // The emitter's clock is its live particles: back to none.
            if (tile.AnimParticleSystem) tile.AnimParticleSystem->ClearParticles();
            // Switched off after its particles are cleared, so it holds none from an earlier run
            // when it is activated again.
            child->gameObject()->SetActive(false);
        } else if (name == "turret_body") {
            child->SetLocalPosition({0, -0.03f, 0.3f});
        }
    }
}

}  // namespace

// The turn is set in world space, so the addition stands unturned even on a turned tile.
const Recipe SuperJumper{"super jumper", [](Tile& tile) {
                             SetWorldEuler(tile.AdditionTransform(), {0, 0, 0});
                         }};

const Recipe RiserParts{"riser parts", [](Tile& tile) {
                            tile.AnimTransform = FindPart(tile, "anim");
                            FindParts(tile, "part", tile.AnimPartTransforms);
                            // Runs over the list just filled, putting every part at height 0; a
                            // template without parts leaves the loop empty.
                            for (const auto& part : tile.AnimPartTransforms)
                                TransformUtils::SetY(part, 0, true);
                        }};

// Finds the parts but writes no pose of its own; the starting look comes from the frame step at
// the end.
const Recipe CrusherParts{"crusher parts", [](Tile& tile) {
                              tile.AnimTransform = FindPart(tile, "anim");
                              tile.AltAnimTransform = FindPart(tile, "altAnim");
                              tile.ShadowTransform = FindPart(tile, "shadow");
                              FindParts(tile, "part", tile.AnimPartTransforms);
                              StepPlainAddition(tile);
                          }};

const Recipe UprightAnimPart{"upright anim part", [](Tile& tile) {
                                 tile.AnimTransform = FindPart(tile, "anim");
                                 SetWorldEuler(tile.AdditionTransform(), {270, 0, 0});
                             }};

const Recipe Slasher{"slasher", [](Tile& tile) {
                         tile.AnimTransform = FindPart(tile, "anim");
                         SetWorldEuler(tile.AdditionTransform(), {270, 0, 0});
                         // This part is posed but not stored on the tile. Only a flag that is true
                         // gives the unturned pose; everything else starts turned half round about
                         // x.
                         SetLocalEuler(FindPart(tile, "altAnim"), tile.alternateAnim.IsTrue()
                                                                      ? engine::Vector3{0, 0, 0}
                                                                      : engine::Vector3{180, 0, 0});
                     }};

const Recipe Roller{"roller", [](Tile& tile) {
                        tile.AnimTransform = FindPart(tile, "anim");
                        tile.AltAnimTransform = FindPart(tile, "altAnim");
                        // The slider and the animated part are the same object here, so moving one
                        // through the tile moves the other.
                        tile.SliderTransform = tile.AnimTransform;
                        // Must come before the flag is overwritten below. Afterwards the flag
                        // would tell the roller's side, and the step would depend on the direction
                        // instead of the plain form.
                        StepPlainAddition(tile);
                        // The registry stores the roller's side as its alternate flag.
                        tile.alternateAnim.SetValue(tile.direction == Direction::Right);
                    }};

const Recipe Wyrm{"wyrm", [](Tile& tile) {
                      tile.AnimTransform = FindPart(tile, "anim");
                      tile.AltAnimTransform = FindPart(tile, "altAnim");
                      FindParts(tile, "part", tile.AnimPartTransforms);
                      // From here on the poses are reset: the addition in world space, the parts
                      // relative to their parents. Resetting them explicitly clears what an
                      // earlier animation may have left.
                      SetWorldEuler(tile.AdditionTransform(), {270, 0, 0});
                      SetLocalEuler(tile.AltAnimTransform, {0, 0, 0});
                      SetLocalPosition(tile.AnimTransform, {0, 0, 0});
                      for (const auto& part : tile.AnimPartTransforms) SetLocalEuler(part, {0, 0, 0});
                  }};

const Recipe Floater{"floater", [](Tile& tile) {
                         tile.AnimTransform = FindPart(tile, "anim");
                         tile.ShadowTransform = FindPart(tile, "shadow");
                         tile.ShadowAltTransform = FindPart(tile, "shadowAlt");
                         FindParts(tile, "part", tile.AnimPartTransforms);
                         SetWorldEuler(tile.ShadowTransform, {0, 0, 0});
                         // The second shadow is shown only on high quality devices. Otherwise it
                         // is hidden but still stored in ShadowAltTransform, so code using that
                         // field must expect a hidden part.
                         if (DeviceQualityChecker::QualityIsHigh()) {
                             SetWorldEuler(tile.ShadowAltTransform, {0, 0, 0});
                             SetLocalScale(tile.ShadowAltTransform, {0.46f, 0.46f, 0.46f});
                         } else {
                             TransformUtils::Hide(tile.ShadowAltTransform);
                         }
                         for (const auto& part : tile.AnimPartTransforms) SetLocalEuler(part, {70.45f, 0, 0});
                     }};

const Recipe Tower{"tower", [](Tile& tile) {
                       // Sorted by number because the place in the list decides the pose below,
                       // and scene order need not follow the numbers.
                       tile.AnimPartTransforms = FindParts(tile, "part", true);
                       const Parts& parts = tile.AnimPartTransforms;
                       tile.AnimTransform = At(parts, 0);
                       // Places 0 to 2 get height 0.01 and place 3 gets 0.125. From there on parts
                       // are turned about z instead: 4 to 7 by -35, 8 to 11 by -20 and the rest by
                       // -30. Place 9, for example, gets -20.
                       for (size_t i = 0; i < parts.size(); ++i) {
                           if (i < 4)
                               TransformUtils::SetY(parts[i], i == 3 ? 0.125f : 0.01f, true);
                           else
                               SetLocalEuler(parts[i], {0, 0, i < 8 ? -35.0f : i < 12 ? -20.0f : -30.0f});
                       }
                       SetWorldEuler(tile.AdditionTransform(), {0, 0, 0});
                   }};

const Recipe Building{"building", [](Tile& tile) {
                          tile.AnimPartTransforms = FindParts(tile, "part", true);
                          // The lowest numbered part doubles as the animated one; an empty list
                          // gives an empty reference.
                          tile.AnimTransform = At(tile.AnimPartTransforms, 0);
                          for (const auto& part : tile.AnimPartTransforms) SetLocalPosition(part, {0, 0, 0});
                          SetWorldEuler(tile.AdditionTransform(), {0, 0, 0});
                      }};

const Recipe Tesla{"tesla", SetUpTesla};

const Recipe PalmTree{"palm tree", [](Tile& tile) {
                          tile.AnimTransform = FindPart(tile, "anim");
                          FindParts(tile, "part", tile.AnimPartTransforms);
                          const Parts& parts = tile.AnimPartTransforms;
                          // The first ten parts have their position reset and the later ones their
                          // turn, so the scene order of the template decides which reset a part
                          // gets. The other half of each part's pose is left alone.
                          for (size_t i = 0; i < parts.size(); ++i) {
                              if (i < 10)
                                  SetLocalPosition(parts[i], {0, 0, 0});
                              else
                                  SetLocalEuler(parts[i], {0, 0, 0});
                          }
                      }};

const Recipe Pyramid{"pyramid",
                     [](Tile& tile) {
                         tile.AnimTransform = FindPart(tile, "anim");
                         tile.AltAnimTransform = FindPart(tile, "altAnim");
                         FindParts(tile, "part", tile.AnimPartTransforms);
                         tile.ShadowTransform = FindPart(tile, "shadow");
                         SetWorldEuler(tile.AdditionTransform(), {270, 0, 0});
                         // The alternate form starts shifted by half a unit in x and z. The plain
                         // form is written as zero rather than skipped, so a shift from an earlier
                         // set-up is undone.
                         SetLocalPosition(tile.AltAnimTransform, tile.alternateAnim.IsTrue()
                                                                     ? engine::Vector3{0.5f, 0, 0.5f}
                                                                     : engine::Vector3{0, 0, 0});
                         SetLocalEuler(tile.AltAnimTransform, {0, 0, 0});
                         SetLocalEuler(tile.AnimTransform, {0, 0, 0});
                         SetLocalPosition(tile.ShadowTransform, {0, 0, 0});
                         for (const auto& part : tile.AnimPartTransforms) SetLocalPosition(part, {0, 0, 0});
                     },
                     true};

const Recipe Pillar{"pillar", SetUpPillar};

const Recipe Laser{"laser", [](Tile& tile) {
                       FindLaserParts(tile);
                       // Resets position as well as turn, unlike FloodLaser, which leaves the
                       // positions of its parts as they are.
                       for (const auto& part : tile.AnimPartTransforms) {
                           SetLocalPosition(part, {0, 0, 0});
                           SetLocalEuler(part, {0, 0, 0});
                       }
                       QuietBeam(tile.AltAnimTransform);
                       const int theme = LevelDesigner::CurrentWorldThemeNumber();
                       // Both players are lowered to 0.3 in these two themes, each only if
                       // present. In other themes the volume is not written at all, so it keeps
                       // the value it had.
                       if (theme == 41 || theme == 42) {
                           if (tile.AudioPlayer) tile.AudioPlayer->volume = 0.3f;
                           if (tile.AltAudioPlayer) tile.AltAudioPlayer->volume = 0.3f;
                       }
                   }};

const Recipe FloodLaser{"flood laser", [](Tile& tile) {
                            FindLaserParts(tile);
                            // Only the turns are reset here. A position offset in the template is
                            // kept, so this recipe cannot simply be merged with Laser.
                            for (const auto& part : tile.AnimPartTransforms) SetLocalEuler(part, {0, 0, 0});
                            QuietBeam(tile.AltAnimTransform);
                        }};

const Recipe Pickup{"pickup", SetUpPickup};

const Recipe Turbine{"turbine", [](Tile& tile) {
                         tile.AnimTransform = FindPart(tile, "anim");
                         FindParts(tile, "part", tile.AnimPartTransforms);
                         for (const auto& part : tile.AnimPartTransforms) SetLocalPosition(part, {0, 0, 0});
                     }};

const Recipe RadioTower{"radio tower", [](Tile& tile) {
                            SetWorldEuler(tile.AdditionTransform(), {270, 0, 0});
                            // Only the first object whose name begins with "RadioPulse" is
                            // searched, and only its direct children. If several are called
                            // "Particle System", the last one is kept.
                            const Parts pulses = FindParts(tile, "RadioPulse");
                            for (const auto& child : ChildrenOf(At(pulses, 0)))
                                if (child->gameObject()->name == "Particle System")
                                    tile.TileParticle = ComponentOf<engine::ParticleEmitter>(child);
                        }};

const Recipe Turret{"turret", SetUpTurret};

const Recipe Switcher{"switcher", [](Tile& tile) {
                          const Parts anims = FindParts(tile, "anim");
                          tile.AnimTransform = At(anims, 0);
                          engine::Ref<engine::Transform> root = tile.AnimTransform;
                          // Climbs three parents up from the first "anim" part. If the hierarchy
                          // ends sooner, the loop stops on an empty reference and RootTransform
                          // becomes none, not the highest parent reached.
                          for (int up = 0; up < 3 && root; ++up) root = root->parent();
                          tile.RootTransform = root;
                      }};

const Recipe BlockRow{"block row", [](Tile& tile) {
                          const Parts nanis = FindParts(tile, "nani");
                          // The ground part itself is turned to world zero here, whereas
                          // CounterTurnedBlock leaves the ground turned and turns the addition
                          // against it.
                          SetWorldEuler(tile.GeoTransform(), {0, 0, 0});
                          TakeBlockParts(tile, At(nanis, 0), true);
                      }};

const Recipe CounterTurnedBlock{"counter-turned block", [](Tile& tile) {
                                    // The counter turn is the negated world angles of the ground,
                                    // written as a local turn: a ground at {0, 90, 0} gives the
                                    // addition {0, -90, 0}. Without a ground part the addition
                                    // keeps its turn.
                                    const Parts nanis = FindParts(tile, "nani");
                                    // The addition ends unturned whatever the ground's turn.
                                    if (const auto geo = tile.GeoTransform())
                                        SetLocalEuler(tile.AdditionTransform(), -geo->eulerAngles());
                                    TakeBlockParts(tile, At(nanis, 0), false);
                                }};

const Recipe ShintoGate{"shinto gate", [](Tile& tile) {
                            const Parts anims = FindParts(tile, "anim");
                            // Goes through the direct children of the first "anim" part. "part1"
                            // becomes the animated part and its own child "part2" the second one.
                            for (const auto& child : ChildrenOf(At(anims, 0))) {
                                if (child->gameObject()->name == "part1") {
                                    tile.AnimTransform = child;
                                    tile.AltAnimTransform = ChildNamed(child, "part2");
                                }
                                // Applies to every child, not just "part1", and in world space, so
                                // the result does not depend on the parent's turn.
                                child->SetEulerAngles({270, 0, 0});
                            }
                        }};

const Recipe TrackLaser{"track laser", [](Tile& tile) {
                            SetWorldEuler(tile.AdditionTransform(), {0, 0, 0});
                            // The particles come from the pool entry's own field, with no search
                            // by name. Without an entry only the turn above is done.
                            if (TilePool* entry = TakePoolEntry(tile)) {
                                tile.AnimParticleSystem = entry->AnimParticleSystem;
                                ParticlesOff(tile.AnimParticleSystem);
                            }
                        }};

const Recipe LaserBar{"laser bar", [](Tile& tile) {
                          SetWorldEuler(tile.AdditionTransform(), {0, 0, 0});
                          if (TilePool* entry = TakePoolEntry(tile)) {
                              // Turned after the addition. If this part hangs below the addition,
                              // turning the addition later would carry it away from its world
                              // turn.
                              SetWorldEuler(entry->AnimTransform, {0, 0, 90});
                              tile.AltAnimTransform = entry->AltAnimTransform;
                              tile.AnimParticleSystem = entry->AnimParticleSystem;
                              ParticlesOff(tile.AnimParticleSystem);
                          }
                      }};

const Recipe FallingFloater{"falling floater", [](Tile& tile) {
                                // Without a pool entry nothing is done, including the shift to the
                                // second floor position for the one type value tested below.
                                if (TilePool* entry = TakePoolEntry(tile)) {
                                    tile.AnimTransform = entry->AnimTransform;
                                    if (tile.TypeVal == 621)
                                        SetLocalPosition(tile.AdditionTransform(), tile.SecondFloorVector3);
                                }
                            }};

const Recipe TakeBack{"take-back", [](Tile& tile) {
                          if (TilePool* entry = TakePoolEntry(tile)) {
                              // Moved one unit back along local z, and only with a pool entry;
                              // otherwise the addition keeps its position.
                              SetLocalPosition(tile.AdditionTransform(), {0, 0, -1});
                              tile.AnimTransform = entry->AnimTransform;
                          }
                      }};

const Recipe RoadUp{"road up", [](Tile& tile) {
                        // The first of the entry's parts is the animated one; an entry without
                        // parts gives an empty reference.
                        if (TilePool* entry = TakePoolEntry(tile))
                            tile.AnimTransform = At(entry->AnimPartTransforms, 0);
                    }};

// Its footprint rows are written only with a pool entry.
const Recipe Snaker{"snaker", [](Tile& tile) {
                        TilePool* entry = TakePoolEntry(tile);
                        // Leaving here keeps the addition's pose and the clip field exactly as
                        // they were.
                        if (!entry) return;
                        tile.newAnimTrasFromAnimation = entry->newAnimTrasFromAnimation;
                        SetWorldEuler(tile.AdditionTransform(), {90, 180, 0});
                        // Only z carries a height, while x and y are set to zero. A retro snaker
                        // of kind 01, for example, ends at {0, 0, 0.005}.
                        SetLocalPosition(tile.AdditionTransform(), {0, 0, SnakerHeight(tile.animType)});
                    }};

}  // namespace game::TileSetup
