// The obstacle animation's frame pass over a full registry: 25 board rows
// with an animated tile in every column, each looked up on the board and
// dispatched by its kind. The reference walks the same entries in a plain
// array and makes the same board look-ups and kind tests, so the ratio is
// the registry's own cost. The same registry of clip players (every tile a
// clip part, the ball sweeping the rows through their windows again and
// again) stands beside a reference that only shows or puts back each part
// by its row's distance. Heap allocations during the measured passes are
// counted and reported (allocs_per_pass): the pass must make none. A third
// registry runs the routines of the sliders, gems, slashers, turbines and
// bobbing ground every frame, beside a reference that poses the same parts
// with the same curves written out. A fourth registry of towers, crushers,
// spotlights, gates and flood lasers, which never finish, stands beside a
// reference that poses the same parts with one curve each.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "AllocationCounter.h"

#include "engine/assets/TreeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/media/Animation.h"
#include "engine/media/AnimationClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "level/LevelDesigner.h"
#include "level/SegmentTracker.h"
#include "numeric/MathUtilsPercent.h"
#include "obstacles/TileAnimator.h"
#include "scene_helpers/FloatAnim.h"
#include "scene_helpers/TransformUtilsLook.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"
#include "track/SmartBoard.h"

namespace {

using game::TileAnimator;
using AnimType = TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;

constexpr int kSegments = 3;
constexpr int kRowsPerSegment = 10;
constexpr int kAnimatedRows = 25;

// Kinds the pass hands on to their action without moving anything yet, in
// turn across the columns.
constexpr AnimType kKinds[] = {AnimType::Wyrm, AnimType::Speeder, AnimType::BigBean, AnimType::Incline_End,
                               AnimType::Save};

struct BoardSetUp {
    engine::test::TreeBuilder tree;

    BoardSetUp() {
        game::SegmentTracker::Reset();
        auto& world = game::LevelDesigner::CurrentWorldData();
        world.IsEndless = true;
        world.IsNotEndless = false;
        game::SmartBoard::CreateSegmentSource = [this](int number, float offset,
                                                       std::optional<game::SegmentType>) {
            game::SegmentData data;
            data.Segment = game::SegmentGrid(kRowsPerSegment, game::SmartBoard::Width);
            for (int row = 0; row < kRowsPerSegment; ++row)
                for (int column = 0; column < game::SmartBoard::Width; ++column) {
                    auto tile = tree.Add<game::Tile>("Tile");
                    tile->IsInUse = true;
                    tile->Index = IntTrio(number, row, column);
                    data.Segment.At(row, column) = tile;
                }
            data.Number = number;
            game::SegmentTracker::AddSegment(number, game::SegmentType::Level, 0, 0, kRowsPerSegment, offset,
                                             1, false);
            return data;
        };
        // Built apart and then moved in: the run's board shows its first rows
        // as it is reset, and these bare tiles have nothing to show.
        game::SmartBoard board;
        board.Reset();
        for (int s = 0; s < kSegments; ++s) board.AddSegment();
        game::SmartBoard::TileBoard = std::move(board);
    }
    ~BoardSetUp() {
        TileAnimator::ResetForTests();
        game::SmartBoard::CreateSegmentSource = nullptr;
        game::SmartBoard::TileBoard = game::SmartBoard();
    }

    static IntTrio IndexOf(int animatedRow, int column) {
        return IntTrio(animatedRow / kRowsPerSegment, animatedRow % kRowsPerSegment, column);
    }
    // Every animated cell, row by row.
    static std::vector<IntTrio> Indices() {
        std::vector<IntTrio> indices;
        for (int r = 0; r < kAnimatedRows; ++r)
            for (int c = 0; c < game::SmartBoard::Width; ++c) indices.push_back(IndexOf(r, c));
        return indices;
    }
};

// Runs the pass once per iteration with the heap allocations counted, and
// reports them per pass.
template <class Pass>
void MeasurePasses(benchmark::State& state, Pass pass) {
    bench::allocationCount = 0;
    bench::countingAllocations = true;
    for (auto _ : state) pass();
    bench::countingAllocations = false;
    state.counters["allocs_per_pass"] = benchmark::Counter(static_cast<double>(bench::allocationCount) /
                                                           static_cast<double>(state.iterations()));
}

void BM_UpdateAnimation(benchmark::State& state) {
    BoardSetUp board;
    for (int r = 0; r < kAnimatedRows; ++r)
        for (int c = 0; c < game::SmartBoard::Width; ++c)
            TileAnimator::Add(BoardSetUp::IndexOf(r, c), kKinds[c]);
    // The first pass builds the dispatch table and says what it must once.
    TileAnimator::UpdateAnimation();
    MeasurePasses(state, [&] {
        TileAnimator::BallPos.y += 0.01f;
        TileAnimator::UpdateAnimation();
    });
    state.counters["entries"] = kAnimatedRows * game::SmartBoard::Width;
}

// The least the same work needs: every entry's board look-up and kind test,
// and one distance per row, over a flat array.
void BM_UpdateAnimationReference(benchmark::State& state) {
    BoardSetUp board;
    struct Entry {
        IntTrio index;
        AnimType animType;
    };
    std::vector<Entry> entries;
    std::vector<float> rowPositions;
    for (int r = 0; r < kAnimatedRows; ++r) {
        rowPositions.push_back(static_cast<float>(r));
        for (int c = 0; c < game::SmartBoard::Width; ++c)
            entries.push_back({BoardSetUp::IndexOf(r, c), kKinds[c]});
    }
    float ballY = 0;
    MeasurePasses(state, [&] {
        ballY += 0.01f;
        int moving = 0;
        for (size_t e = 0; e < entries.size(); ++e) {
            float distance = rowPositions[e / game::SmartBoard::Width] - ballY;
            game::Tile* tile = TileAnimator::TileAt(entries[e].index);
            if (tile && !tile->IsHidden && tile->IsInUse && entries[e].animType != AnimType::Null &&
                distance < 1e9f)
                ++moving;
        }
        benchmark::DoNotOptimize(moving);
    });
}

// Every tile a clip part with its clip, as the set-up leaves a clip
// obstacle; the parts, in board order.
std::vector<engine::Ref<engine::Animation>> DressClipParts() {
    std::vector<engine::Ref<engine::Animation>> parts;
    auto clip = engine::MakeAsset<engine::AnimationClip>();
    clip->name = "Take 001";
    clip->length = 1;
    for (int r = 0; r < kAnimatedRows; ++r)
        for (int c = 0; c < game::SmartBoard::Width; ++c) {
            game::Tile* tile = TileAnimator::TileAt(BoardSetUp::IndexOf(r, c));
            auto part = engine::GameObject::Create("part1", tile->transform());
            auto animation = part->AddComponent<engine::Animation>();
            animation->AddClip(clip, "Take 001");
            part->SetActive(false);
            tile->newAnimTrasFromAnimation = animation;
            parts.push_back(animation);
        }
    return parts;
}

// The ball sweeps from 20 rows before the first row to 40 rows past it, and
// again, so that every row keeps passing through show, start and put-back.
float NextBallY(float ballY) {
    ballY += 0.25f;
    return ballY > 40 ? -20 : ballY;
}

// The references' pass over the animated cells, with the ball swept as the
// registries see it: each cell's board tile (e counts the cells row by row)
// and its row's distance, handed to `pose`.
template <class Pose>
void MeasureReferencePasses(benchmark::State& state, Pose pose) {
    const std::vector<IntTrio> indices = BoardSetUp::Indices();
    float ballY = -20;
    MeasurePasses(state, [&] {
        ballY = NextBallY(ballY);
        for (size_t e = 0; e < indices.size(); ++e) {
            game::Tile* tile = TileAnimator::TileAt(indices[e]);
            if (tile) pose(e, static_cast<float>(e / game::SmartBoard::Width) - ballY, *tile);
        }
    });
}

void BM_ClipPlayers(benchmark::State& state) {
    BoardSetUp board;
    DressClipParts();
    // AnimatorPlay with the usual distances (18, -3, 10, -15).
    for (int r = 0; r < kAnimatedRows; ++r)
        for (int c = 0; c < game::SmartBoard::Width; ++c)
            TileAnimator::Add(BoardSetUp::IndexOf(r, c), AnimType::Enemy_1045_Level89);
    TileAnimator::BallPos.y = -20;
    TileAnimator::UpdateAnimation();
    MeasurePasses(state, [&] {
        TileAnimator::BallPos.y = NextBallY(TileAnimator::BallPos.y);
        TileAnimator::UpdateAnimation();
    });
    state.counters["entries"] = kAnimatedRows * game::SmartBoard::Width;
}

// The least the same work needs: each tile's board look-up and its row's
// distance, then its part shown inside the window or put back behind it.
void BM_ClipPlayersReference(benchmark::State& state) {
    BoardSetUp board;
    DressClipParts();
    MeasureReferencePasses(state, [](size_t, float distance, game::Tile& tile) {
        if (distance >= 18) return;
        engine::GameObject& part = *tile.newAnimTrasFromAnimation->gameObject();
        if (distance > -3) {
            part.SetActive(true);
        } else if (distance < -15) {
            part.transform()->SetLocalPosition(engine::Vector3());
            part.SetActive(false);
        }
    });
}

// The routine kinds across the columns, and their parts: a ground part
// that slides or bobs, a pickup part, a turning part.
constexpr AnimType kRoutineKinds[] = {AnimType::Slider, AnimType::Pickup, AnimType::BinarySlasher,
                                      AnimType::Turbine, AnimType::MoveJumpLeft};

void DressRoutineParts() {
    for (int r = 0; r < kAnimatedRows; ++r)
        for (int c = 0; c < game::SmartBoard::Width; ++c) {
            game::Tile* tile = TileAnimator::TileAt(BoardSetUp::IndexOf(r, c));
            auto ground = engine::GameObject::Create("ground", tile->transform())->transform();
            tile->SetGeoTransform(ground);
            tile->SliderTransform = ground;
            tile->PickupTransform = engine::GameObject::Create("pickup", tile->transform())->transform();
            tile->AnimTransform = engine::GameObject::Create("anim", tile->transform())->transform();
        }
}

void BM_Routines(benchmark::State& state) {
    BoardSetUp board;
    DressRoutineParts();
    for (int r = 0; r < kAnimatedRows; ++r)
        for (int c = 0; c < game::SmartBoard::Width; ++c)
            TileAnimator::Add(BoardSetUp::IndexOf(r, c), kRoutineKinds[c]);
    engine::TimeControl::BeginFrame(engine::Time::kDefaultStep);
    TileAnimator::BallPos.y = -20;
    TileAnimator::UpdateAnimation();
    MeasurePasses(state, [&] {
        TileAnimator::BallPos.y = NextBallY(TileAnimator::BallPos.y);
        TileAnimator::UpdateAnimation();
    });
    engine::TimeControl::Reset();
    state.counters["entries"] = kAnimatedRows * game::SmartBoard::Width;
}

// The least the same work needs: each tile's board look-up and its row's
// distance, then the same pose by column: the slide's sine, the gem's spin,
// the slasher's stepped turn, the turbine's eased spin and the bob.
void BM_RoutinesReference(benchmark::State& state) {
    BoardSetUp board;
    DressRoutineParts();
    engine::TimeControl::BeginFrame(engine::Time::kDefaultStep);
    const float spin = engine::Time::delta();
    MeasureReferencePasses(state, [&](size_t e, float distance, game::Tile& tile) {
        if (tile.IsHidden || !tile.IsInUse) return;
        switch (e % game::SmartBoard::Width) {
            case 0: {
                float x =
                    distance / 20 - (static_cast<float>(e % game::SmartBoard::Width) - 2) * 0.1f + 0.0125f;
                engine::Vector3 p = tile.SliderTransform->position();
                p.x = 2.5f - 2 * game::FloatAnim::Wave11(x);
                tile.SliderTransform->SetPosition(p);
                break;
            }
            case 1:
                tile.PickupTransform->Rotate(engine::Vector3::up(), 20 * spin, engine::Space::Self);
                break;
            case 2: {
                float cycle = distance / 8;
                float c = cycle >= 0 ? 1 - (cycle - std::floor(cycle)) : std::ceil(cycle) - cycle;
                float s = game::FloatAnim::SteppedWave01(c, 2);
                tile.AnimTransform->SetLocalEulerAngles(engine::Vector3(0, -360 * s, 0));
                break;
            }
            case 3: {
                float p = game::MathUtils::ToPercent01(distance, 10, 3);
                float speed = distance > 10 ? 55 : 1100 * game::FloatAnim::Smooth(p, true, false);
                tile.AnimTransform->Rotate(engine::Vector3::up(), speed * spin, engine::Space::Self);
                break;
            }
            default: {
                if (distance > 16) break;
                float t = distance / 8;
                float f = t - std::floor(t);
                engine::Vector3 p = tile.GeoTransform()->localPosition();
                p.x = 2 * (f <= 0.5f ? f : 1 - f);
                tile.GeoTransform()->SetLocalPosition(p);
                break;
            }
        }
    });
    engine::TimeControl::Reset();
}

// The stacks, gates, pounders and beams that stay registered while the ball
// sweeps past: a tower of 17 parts, a crusher, a spotlight, a rising gate and
// a flood laser, across the columns.
constexpr AnimType kStandingKinds[] = {AnimType::Tower, AnimType::Crusher, AnimType::Spotlight,
                                       AnimType::ShintoRise, AnimType::FloodLaser};
constexpr int kTowerParts = 17;
constexpr int kTowerSections = 4;
constexpr int kTowerHead = 16;
constexpr int kBeamParts = 2;

// Each tile dressed as the set-up leaves these obstacles: its "anim",
// "altAnim" (with the beam's emitter and animator) and shadow parts, its two
// sounds and its list of parts. The beams' emitters, in board order.
std::vector<engine::Ref<engine::ParticleEmitter>> DressStandingParts() {
    std::vector<engine::Ref<engine::ParticleEmitter>> emitters;
    for (int r = 0; r < kAnimatedRows; ++r)
        for (int c = 0; c < game::SmartBoard::Width; ++c) {
            game::Tile* tile = TileAnimator::TileAt(BoardSetUp::IndexOf(r, c));
            auto part = [&](const char* name) { return engine::GameObject::Create(name, tile->transform()); };
            tile->AnimTransform = part("anim")->transform();
            auto beam = part("altAnim");
            tile->AltAnimTransform = beam->transform();
            tile->ShadowTransform = part("shadow")->transform();
            tile->AudioPlayer = part("sound")->AddComponent<engine::AudioSource>();
            tile->AltAudioPlayer = part("altSound")->AddComponent<engine::AudioSource>();
            auto emitter = beam->AddComponent<engine::ParticleEmitter>();
            emitter->emit = false;
            beam->AddComponent<engine::ParticleAnimator>();
            emitters.push_back(emitter);
            const int parts = c == 0 ? kTowerParts : kBeamParts;
            for (int i = 0; i < parts; ++i) tile->AnimPartTransforms.push_back(part("part")->transform());
        }
    return emitters;
}

void BM_StandingObstacles(benchmark::State& state) {
    BoardSetUp board;
    DressStandingParts();
    // The spotlights sway once every four beats of two rows.
    auto& beatLength = game::LevelDesigner::CurrentWorldData().BeatLength;
    const auto worldBeat = beatLength;
    beatLength = 2;
    for (int r = 0; r < kAnimatedRows; ++r)
        for (int c = 0; c < game::SmartBoard::Width; ++c)
            TileAnimator::Add(BoardSetUp::IndexOf(r, c), kStandingKinds[c]);
    engine::TimeControl::BeginFrame(engine::Time::kDefaultStep);
    // The first sweep lays the flood lasers' strips; the measured ones pose.
    TileAnimator::BallPos.y = -20;
    for (int i = 0; i < 240; ++i) {
        TileAnimator::BallPos.y = NextBallY(TileAnimator::BallPos.y);
        TileAnimator::UpdateAnimation();
    }
    MeasurePasses(state, [&] {
        TileAnimator::BallPos.y = NextBallY(TileAnimator::BallPos.y);
        TileAnimator::UpdateAnimation();
    });
    engine::TimeControl::Reset();
    beatLength = worldBeat;
    // Every entry still registered: none finishes, and none fails.
    int entries = 0;
    for (int32_t r = 0; r < TileAnimator::animatedRows.Length(); ++r)
        entries += TileAnimator::animatedRows[r]->Length();
    state.counters["entries"] = entries;
}

// The least the same work needs: each tile's board look-up and its row's
// distance, then the same parts posed by column with one curve each: the
// tower's sections, arms and its head turned toward the ball, the crusher's
// top, parts, spin and shadow, the spotlight's sway, the gate's two parts,
// and the flood laser's body, emission and parts with the pan of its sounds.
void BM_StandingObstaclesReference(benchmark::State& state) {
    BoardSetUp board;
    const std::vector<engine::Ref<engine::ParticleEmitter>> emitters = DressStandingParts();
    engine::TimeControl::BeginFrame(engine::Time::kDefaultStep);
    const float spin = engine::Time::delta();
    const float ballX = game::shared::GameManager::BallPosition().x;
    MeasureReferencePasses(state, [&](size_t e, float distance, game::Tile& tile) {
        if (tile.IsHidden || !tile.IsInUse) return;
        const auto& parts = tile.AnimPartTransforms;
        const float wave = game::FloatAnim::Wave11(distance / 8);
        switch (e % game::SmartBoard::Width) {
            case 0: {
                if (distance > 8.65f) break;
                const float p = game::MathUtils::ToPercent01(distance, 8.65f, 2.65f);
                for (size_t i = 0; i < kTowerSections; ++i)
                    parts[i]->SetLocalPosition(engine::Vector3(0, 0.25f * p, 0));
                if (p >= 0.6f)
                    for (size_t i = kTowerSections; i < kTowerHead; ++i)
                        parts[i]->SetLocalEulerAngles(engine::Vector3(0, 0, -(1 - p) * 35));
                const auto& head = parts[kTowerHead];
                float look = game::TransformUtils::GetLookAtAngle(ballX - head->position().x, -distance);
                head->SetLocalEulerAngles(engine::Vector3(0, std::clamp(look, -90.0f, 90.0f), 0));
                break;
            }
            case 1: {
                if (distance > 15) break;
                const float p = game::MathUtils::ToPercent01(distance, 15, 0);
                tile.AnimTransform->SetLocalPosition(engine::Vector3(0, 2 * p, 0));
                for (const auto& part : parts) part->SetLocalPosition(engine::Vector3(0, 0, 0.2f * p));
                tile.AltAnimTransform->Rotate(engine::Vector3::up(), 1000 * wave * spin, engine::Space::Self);
                tile.ShadowTransform->SetLocalScale(engine::Vector3::one() * (1 - 0.3f * p));
                break;
            }
            case 2:
                tile.AnimTransform->SetLocalEulerAngles(engine::Vector3(0, 0, 30 * wave));
                break;
            case 3: {
                const float p = game::MathUtils::ToPercent01(distance, 7, 3);
                tile.AnimTransform->SetLocalPosition(engine::Vector3(0, 0, 0.6f * (1 - p)));
                tile.AltAnimTransform->SetLocalPosition(engine::Vector3(0, p - 1, 0));
                break;
            }
            default: {
                if (distance >= 5 && distance <= 15) {
                    const float p = game::MathUtils::ToPercent01(distance, 15, 5);
                    tile.AnimTransform->SetLocalPosition(engine::Vector3(0, 0.075f * p * wave, 0));
                    emitters[e]->minEmission = emitters[e]->maxEmission = 50 * p;
                } else if (distance < 5) {
                    const float p = game::MathUtils::ToPercent01(distance, 5, 4.5f);
                    tile.AnimTransform->SetLocalPosition(engine::Vector3(0, 0, p));
                    for (const auto& part : parts) part->SetLocalEulerAngles(engine::Vector3(180 * p, 0, 0));
                }
                float pan = std::clamp(tile.AnimTransform->position().x, -3.0f, 3.0f) / 3;
                tile.AudioPlayer->panStereo = pan;
                tile.AltAudioPlayer->panStereo = pan;
                break;
            }
        }
    });
    engine::TimeControl::Reset();
}

}  // namespace

BENCHMARK(BM_UpdateAnimation);
BENCHMARK(BM_UpdateAnimationReference);
BENCHMARK(BM_ClipPlayers);
BENCHMARK(BM_ClipPlayersReference);
BENCHMARK(BM_Routines);
BENCHMARK(BM_RoutinesReference);
BENCHMARK(BM_StandingObstacles);
BENCHMARK(BM_StandingObstaclesReference);
