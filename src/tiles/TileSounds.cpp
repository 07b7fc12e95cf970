// The tile's sounds. Many obstacles of one kind can act in the same frame
// when a row of them comes to life, so the main sound of a limited tile goes
// through a play limiter: per danger type at most max_times_played plays
// start close together, and the movers share one limiter of their own. A
// count never goes down with time: once it is full, requests are dropped
// until more than the quiet time has passed since the last play, and the
// play that ends the quiet counts as the first of the next burst. Times are
// real time since start, so pauses and the time scale do not matter.

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "level/TileVal.h"
#include "numeric/EnumTraits.h"
#include "numeric/EnumUtils.h"
#include "persistence/UserSettings.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"
#include "track/BufferManager.h"

namespace game {

namespace {
constexpr float kVolume = 0.5f;
constexpr float kLaserTriggerVolume = 1.0f;
constexpr float kJumpVolume = 0.6f;
constexpr float kQuietJumpVolume = 0.25f;

constexpr size_t kDangerTypes = std::size(EnumTraits<Tile::DangerType>::Members);

// The player's sound switch and the run's: tile sounds play only while both
// allow them.
bool SoundsAllowed() {
    return UserSettings::IsSoundOn() && !shared::GameManager::DisableSounds;
}

float Now() {
    return static_cast<float>(engine::Time::realtime());
}

std::string ClipName(const engine::Ref<engine::AudioSource>& source) {
    return source && source->clip ? source->clip->name : std::string();
}

void Play(const engine::Ref<engine::AudioSource>& source, float volume) {
    source->volume = volume;
    source->Play();
}
}  // namespace

void Tile::InitialiseAudioLimiterLists() {
    statics.isAudioLimitInitialised = true;
    Debuger::Log("TILE Initialising Audio Playing Buffers");
    statics.currentPlayingAudioSources.assign(kDangerTypes, 0);
    statics.timePlayLasts.assign(kDangerTypes, 0.0f);
}

void Tile::PlaySound() {
    if (!SoundsAllowed() || !shared::GameManager::GameStarted) return;
    if (!HasAudio) {
        Debuger::Log("TILE: ERROR: Attempt to PlaySound() on a tile WITHOUT a predefined sound effect: " +
                     ToString());
        return;
    }
    if (!AudioPlayer) {
        Debuger::Log("Tile: No Audio Player attached when Has Audio Set to true with danger type: " +
                     EnumUtils::ToString(dangerType, false));
        return;
    }
    const float now = Now();
    Statics& s = statics;
    if (hasLimitedAudioPlay && IsMover) {
        if (s.currentMoverPlayingAudioSources < max_mover_time_played) {
            ++s.currentMoverPlayingAudioSources;
            s.currentMoverPlayLast = now;
            Play(AudioPlayer, kVolume);
        } else if (now - s.currentMoverPlayLast > max_mover_time_between_plays) {
            s.currentMoverPlayingAudioSources = 1;
            s.currentMoverPlayLast = now;
            Play(AudioPlayer, kVolume);
        }
    } else if (hasLimitedAudioPlay) {
        // The tables exist once a tile has been configured.
        if (!s.isAudioLimitInitialised) InitialiseAudioLimiterLists();
        const auto d = static_cast<size_t>(dangerType);
        if (d >= s.currentPlayingAudioSources.size()) return;
        if (s.currentPlayingAudioSources[d] < max_times_played) {
            s.timePlayLasts[d] = now;
            ++s.currentPlayingAudioSources[d];
            Play(AudioPlayer, kVolume);
        } else if (now - s.timePlayLasts[d] > max_time_between_plays) {
            s.currentPlayingAudioSources[d] = 1;
            s.timePlayLasts[d] = now;
            Play(AudioPlayer, kVolume);
        }
    } else {
        // Laser triggers play at full volume.
        const auto value = static_cast<TileVal>(TypeVal);
        const bool laserTrigger = value == TileVal::TriggerRedLaser || value == TileVal::TriggerGreenLaser;
        Play(AudioPlayer, laserTrigger ? kLaserTriggerVolume : kVolume);
    }
    if (QvLog::LOG_PLAY_AUDIO)
        engine::Log::Error("播放声音 " + gameObject()->name + " : " + ClipName(AudioPlayer));
}

void Tile::PlayAltSound() {
    if (!SoundsAllowed()) return;
    if (!HasAltAudio) {
        Debuger::LogError(
            "TILE: ERROR: Attempt to PlayAltSound() on a tile WITHOUT a predefined sound effect: " +
            ToString());
        return;
    }
    if (AltAudioPlayer) Play(AltAudioPlayer, kVolume);
    if (QvLog::LOG_PLAY_AUDIO)
        QvLog::Log("播放声音 " + gameObject()->name + " : " + ClipName(AltAudioPlayer));
}

void Tile::PlayNewSound(AudioName soundName) {
    if (!SoundsAllowed()) return;
    const std::string name = std::to_string(static_cast<int>(soundName));
    const auto clip = shared::GameManager::Sounds.find(soundName);
    if (clip == shared::GameManager::Sounds.end()) {
        Debuger::LogError("TILE: ERROR: No sound " + name + " in the sound table for " + ToString());
        return;
    }
    // The pool hands its sound objects out in turn; one is moved here and
    // stays until the pool hands it out again.
    std::string failure;
    const engine::Ref<engine::Transform> sound = [&]() -> engine::Ref<engine::Transform> {
        try {
            return BufferManager::GetGeo(PrefabType::General, PrefabName::Sound);
        } catch (const std::exception& error) {
            // A world without the sound pool: the sound is left out.
            failure = std::string(": ") + error.what();
            return {};
        }
    }();
    auto source = sound ? sound->GetComponent<engine::AudioSource>() : engine::Ref<engine::AudioSource>();
    if (!source) {
        Debuger::LogError("TILE: ERROR: No pooled sound object to play sound " + name + " at " + ToString() +
                          failure);
        return;
    }
    sound->SetParent(RootTransform);
    sound->SetLocalPosition(engine::Vector3(0, 0, 0));
    source->clip = clip->second;
    if (soundName == AudioName::Jump)
        source->volume =
            TypeVal == static_cast<int>(TileVal::BeanLv34Jump1Tile) ? kQuietJumpVolume : kJumpVolume;
    source->Play();
}

void Tile::StartShake() {
    // The platform has no haptics facility, so there is no pattern to ask
    // for: a smashed tile gives no feedback.
}

}  // namespace game
