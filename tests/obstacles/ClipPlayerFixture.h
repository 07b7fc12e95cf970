#pragma once
// The clip players over a one-segment board (segment 0 at row 0, so a row's
// place is its row number): tiles dressed with the parts the players use,
// the ball placed so that a row lies a given distance ahead, and the plays
// of the tiles' sounds, with sounds on and the run started.

#include <initializer_list>
#include <string>

#include "AnimatorBoardFixture.h"
#include "engine/media/Animation.h"
#include "engine/media/AnimationClip.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "persistence/UserSettings.h"
#include "tiles/Tile.h"

namespace test {

class ClipPlayerFixture : public AnimatorBoardFixture {
protected:
    engine::Asset<engine::AudioClip> sound = engine::MakeAsset<engine::AudioClip>("hit", 4410, 1, 44100);

    void SetUp() override {
        AnimatorBoardFixture::SetUp();
        game::Tile::ResetStaticsForTests();
        game::UserSettings::SetSoundTo(true);
        game::shared::GameManager::GameStarted = true;
        game::shared::GameManager::DisableSounds = false;
        engine::Audio::fakeDevice()->ClearCalls();
        Board(1);
    }
    void TearDown() override {
        game::shared::GameManager::GameStarted = false;
        game::shared::GameManager::thisScript = {};
        game::Tile::ResetStaticsForTests();
        AnimatorBoardFixture::TearDown();
    }

    // What a dressed tile carries: under its addition (hidden) the clip part
    // "part1" (hidden) with a clip component of the named clips (the first is
    // its default) and the particle system (hidden, four particles a burst);
    // its two sounds.
    struct Parts {
        engine::Ref<engine::Animation> clip;
        engine::Ref<engine::ParticleEmitter> particles;
        engine::Ref<engine::Transform> addition;
    };
    Parts Dress(IntTrio index, std::initializer_list<std::string_view> clipNames = {"Take 001"}) {
        game::Tile& tile = TileOf(index);
        tile.RootTransform = tile.transform();
        Parts parts;
        parts.addition = engine::GameObject::Create("addition", tile.transform())->transform();
        parts.addition->gameObject()->SetActive(false);
        tile.SetAdditionTransform(parts.addition);
        auto part = engine::GameObject::Create("part1", parts.addition);
        parts.clip = part->AddComponent<engine::Animation>();
        for (std::string_view clipName : clipNames) {
            auto clip = engine::MakeAsset<engine::AnimationClip>();
            clip->name = std::string(clipName);
            clip->length = 1;
            if (!parts.clip->clip) parts.clip->clip = clip;
            parts.clip->AddClip(clip, std::string(clipName));
        }
        part->SetActive(false);
        tile.newAnimTrasFromAnimation = parts.clip;
        auto particles = engine::GameObject::Create("particles", parts.addition);
        parts.particles = particles->AddComponent<engine::ParticleEmitter>();
        parts.particles->emit = false;
        parts.particles->minEmission = parts.particles->maxEmission = 4;
        particles->SetActive(false);
        tile.AnimParticleSystem = parts.particles;
        tile.HasAudio = tile.HasAltAudio = true;
        tile.AudioPlayer =
            engine::GameObject::Create("sound", tile.transform())->AddComponent<engine::AudioSource>();
        tile.AudioPlayer->clip = sound;
        tile.AltAudioPlayer =
            engine::GameObject::Create("altSound", tile.transform())->AddComponent<engine::AudioSource>();
        tile.AltAudioPlayer->clip = sound;
        return parts;
    }

    // The ball placed so that board row `row` of segment 0 lies d rows ahead.
    static void BallAt(float d, int row = 0) { TileAnimator::BallPos.y = static_cast<float>(row) - d; }
    // One frame pass with the ball placed so.
    static void PassAt(float d, int row = 0) {
        BallAt(d, row);
        TileAnimator::UpdateAnimation();
    }
    // A player called directly, as in a pass: its row's distance is worked
    // out afresh and its row flags clear afterwards.
    template <class Call>
    static void CallAt(float d, Call call, int animRowNum = 0) {
        BallAt(d, RowAt(animRowNum).RowNum);
        call();
        RowAt(animRowNum).OnRowEnd();
    }

    // Plays started on the sources of that name since the last look.
    static int Plays(const std::string& sourceName) {
        int count = 0;
        for (const auto& call : engine::Audio::fakeDevice()->calls())
            if (call.action == "Play" && call.source == sourceName) ++count;
        return count;
    }
    static void ForgetPlays() { engine::Audio::fakeDevice()->ClearCalls(); }

    static bool Shown(const engine::Ref<engine::Animation>& clip) { return clip->gameObject()->activeSelf(); }
    static engine::Vector3 Pose(const engine::Ref<engine::Animation>& clip) {
        return clip->transform()->localPosition();
    }
};

}  // namespace test
