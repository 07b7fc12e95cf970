/*
 * Plays menu, preview and run music through one looping audio source, with clips read either
 * directly or by asynchronous bundle loads. A new choice of music takes a new request number, and
 * a load that comes back with an older number is dropped. mLastComeInNumber names the current menu
 * or run track and decides what is replayed and released; mTryPlayMusic does so for previews. For
 * a run, loadGameMusic first stores the clip in mGameMusic and PlayScencGameMusic then plays it.
 * init creates the source, and until then nothing can sound.
 */
#include "run/MusicPlayer.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "repository/AssetBundleManager.h"
#include "repository/ResourcesManager.h"
#include "state/LevelCatalogueData.h"
#include "state/LoginDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"
#include "themes/MaterialManager.h"

ENGINE_COMPONENT(game::MusicPlayer, "MusicPlayer") {}

namespace game {

namespace {
using Clip = engine::Asset<engine::AudioClip>;

void LogMusic(const std::string& line) {
    if (QvLog::LOG_MUSIC) QvLog::Log(line);
}

void ReportProgress(float f) {
    if (MusicPlayer::mInstance) MusicPlayer::mInstance->assetBundleProcess(f);
}
}  // namespace

// ---- Player ----

std::unique_ptr<Player> Player::createAudioPlayer(const engine::Ref<engine::GameObject>& node) {
    auto player = std::make_unique<Player>();
    player->m_Player = node->AddComponent<engine::AudioSource>();
    player->m_Player->playOnAwake = false;
    player->m_Player->loop = true;
    return player;
}

void Player::play(const Clip& clip, float volume, float pitch, std::optional<float> skipSeconds) {
    if (!m_Player) return;
    // Clip, volume, pitch and position are set before playback starts, so nothing is heard with
    // the previous track's settings. An absent skip starts at 0.
    m_Player->clip = clip;
    m_Player->volume = volume;
    m_Player->pitch = pitch;
    m_Player->setTime(skipSeconds.value_or(0));
    PlayMusic();
}

void Player::PlayMusic() {
    // Clears the remembered pause position, not the source's own, so the skip that play() has just
    // set still holds.
    m_AudioPlayerTime = 0;
    if (m_Player) m_Player->Play();
    mState = State::Playing;
}

void Player::PauseMusic() {
    // Pausing is a stop plus a remembered position. A second pause would read the time from a
    // stopped source and overwrite that position, hence the early return.
    if (mState == State::Paused) return;
    if (m_Player) {
        m_AudioPlayerTime = m_Player->time();
        m_Player->Stop();
    }
    mState = State::Paused;
}

void Player::UnPause() {
    // Without a saved position the track starts from the beginning, as it does after StopMusic. A
    // track paused at 12.5 seconds resumes at 12.5.
    if (m_AudioPlayerTime <= 0) {
        RePlayMusic(0);
        return;
    }
    if (m_Player) {
        m_Player->setTime(m_AudioPlayerTime);
        m_Player->Play();
    }
    mState = State::Playing;
}

void Player::RePlayMusic(float time) {
    if (m_Player) {
        m_Player->setTime(time);
        m_Player->Play();
    }
    mState = State::Playing;
}

void Player::StopMusic() {
    if (m_Player) {
        m_Player->Stop();
        m_Player->setTime(0);
    }
    // Forgetting the position is what sets a stop apart from a pause: a later UnPause begins at 0.
    m_AudioPlayerTime = 0;
    mState = State::Ready;
}

void Player::mute(bool isMute) {
    if (m_Player) m_Player->mute = isMute;
}

void Player::SetVolume(float volume) {
    if (m_Player) m_Player->volume = volume;
}

void Player::SetPitch(float pitch) {
    if (m_Player) m_Player->pitch = pitch;
}

// ---- MusicPlayer ----

void MusicPlayer::init() {
    if (m_IsInit) return;
    m_IsInit = true;
    const auto node = engine::GameObject::Create(instanceName);
    mInstance = node->AddComponent<MusicPlayer>();
    m_Player = Player::createAudioPlayer(node);
    m_GobalPitch = 1;
    // The node has to outlive scene changes, since static members go on referring to its
    // components.
    engine::DontDestroyOnLoad(node);
}

std::string MusicPlayer::ResourcePath(int number) {
    return std::string(Resource_Music_Folder_Name) + "/Music" + std::to_string(number);
}

std::string MusicPlayer::PackPath(int number) {
    return std::string(Assets_Music_Folder_Name) + "/Music" + std::to_string(number);
}

// Picks out the tracks whose level is not a build level. Whether such a track comes through
// bundles or a direct load is a separate question, answered by IsBundleMode.
bool MusicPlayer::isPlayAssetBundle(int number) {
    const bool res = shared::LoginDataModule::IsBuildLevelByLevelNumber(number);
    LogMusic("res = " + engine::text::FormatBool(res));
    LogMusic("number = " + std::to_string(number));
    return !res;
}

bool MusicPlayer::IsBundleMode() {
    const auto& manager = MaterialManager::m_materialManager;
    return manager && manager->IsReadLum();
}

void MusicPlayer::PlayClip(const Clip& clip, std::optional<float> skipSeconds) {
    if (m_Player) m_Player->play(clip, ClipVolume, m_GobalPitch, skipSeconds);
}

void MusicPlayer::ReleaseResourceTrack(int number) {
    LogMusic("UNLOAD music for menu  " + std::to_string(number));
    ResourcesManager::Unload({ResourcePath(number)});
    ResourcesManager::UnloadUnusedAssets();
}

void MusicPlayer::ReleasePackTrack(int number) {
    if (IsBundleMode()) {
        AssetBundleManager::Unload(PackPath(number));
        AssetBundleManager::UnLoadAsync(number);
    } else {
        ResourcesManager::Unload({PackPath(number)});
        ResourcesManager::UnLoadAsync(number);
    }
}

void MusicPlayer::PlaySceneMenuMusic(int trackNumber, float skip, bool /*isGoheavy*/) {
    const std::optional<float> SkipSecond = skip;
    if (!isEnabled) return;
    NewRequest();
    // Without this, a preview asked for again after the menu music would be taken as already
    // playing.
    mTryPlayMusic = -1;
    // A locked tie-in level's track is not played in the menu.
    if (shared::LevelSetDataModule::GetLevelState(trackNumber) ==
            shared::LevelSetDataModule::ELevelSetName::IP &&
        shared::UnlockDataModule::GetLockState(trackNumber) != shared::UnlockDataModule::eLockState::UNLOCK)
        trackNumber = defaultMusicID;
    LogMusic("PlaySceneMenuMusic " + std::to_string(trackNumber));
    // With built-in track 7 current, asking for 8 loads it, while asking for 7 again restarts the
    // source's clip at 0, whatever skip says.
    if (trackNumber != mLastComeInNumber) {
        LoadAndPlayMenuMusic(trackNumber, SkipSecond);
    } else if (isPlayAssetBundle(trackNumber)) {
        PlayClip(mDefaultMusic, SkipSecond);
    } else if (m_Player) {
        m_Player->RePlayMusic(0);
    }
}

void MusicPlayer::LoadAndPlayMenuMusic(int Number, std::optional<float> SkipSecond) {
    Clip clip;
    if (Number == defaultMusicID || isPlayAssetBundle(Number)) {
        // Loaded once and then shared: while mDefaultMusic is filled, the default track and the
        // pack tracks get this same clip, whatever the number.
        if (!mDefaultMusic) mDefaultMusic = ResourcesManager::Load<engine::AudioClip>(ResourcePath(Number));
        clip = mDefaultMusic;
    } else {
        clip = ResourcesManager::Load<engine::AudioClip>(ResourcePath(Number));
    }
    if (!clip) {
        fixMusicLogicOfPack(Number, SkipSecond);
        return;
    }
    const auto source = m_Player ? m_Player->GetAudioSource() : engine::Ref<engine::AudioSource>();
    // Clip names are compared, so a clip already on the source is not started over;
    // mLastComeInNumber also stays as it was.
    if (source && source->clip && source->clip->name == clip->name) return;
    PlayClip(clip, SkipSecond);
    // Follows PlayClip so that the source has let go of the old clip before it is unloaded.
    // Numbers up to 1, including the initial -1, are not released.
    if (mLastComeInNumber > 1) ReleaseResourceTrack(mLastComeInNumber);
    mLastComeInNumber = Number;
}

void MusicPlayer::fixMusicLogicOfPack(int Number, std::optional<float> SkipSecond) {
    if (!isPlayAssetBundle(Number) || !IsBundleMode()) {
        engine::Log::Error("MusicPlayer: no menu music for track " + std::to_string(Number));
        return;
    }
    // Uses the number already taken by PlaySceneMenuMusic instead of asking for a new one, as this
    // load belongs to that same request.
    const uint64_t request = mRequest;
    AssetBundleManager::LoadAsync<engine::AudioClip>(
        PackPath(Number),
        [request, Number, SkipSecond](const std::string& path, Clip clip) {
            if (!clip) return;
            if (request != mRequest) {
                // A newer request chose the music meanwhile.
                AssetBundleManager::Unload(path);
                return;
            }
            if (mLastComeInNumber > 1) ReleaseResourceTrack(mLastComeInNumber);
            PlayClip(clip, SkipSecond);
            if (mLastComeInNumber != Number) ReleasePackTrack(mLastComeInNumber);
            mLastComeInNumber = Number;
        },
        ReportProgress, Number);
}

void MusicPlayer::PlaySceneTryMusic(int trackNumber, float skip) {
    const std::optional<float> SkipSecond = skip;
    if (!isEnabled) return;
    // Leaves before NewRequest, so a repeated or built-in preview does not cancel a load under
    // way.
    if (trackNumber == mTryPlayMusic || !isPlayAssetBundle(trackNumber)) return;
    const uint64_t request = NewRequest();
    if (!IsBundleMode()) {
        const Clip clip = ResourcesManager::Load<engine::AudioClip>(PackPath(trackNumber));
        mTryPlayMusic = trackNumber;
        if (m_Player) m_Player->StopMusic();
        PlayClip(clip, SkipSecond);
        return;
    }
    AssetBundleManager::LoadAsync<engine::AudioClip>(
        PackPath(trackNumber),
        [request, trackNumber, SkipSecond](const std::string& path, Clip clip) {
            if (request != mRequest) {
                if (clip) AssetBundleManager::Unload(path);
                return;
            }
            if (m_Player) m_Player->StopMusic();
            PlayClip(clip ? clip : mDefaultMusic, SkipSecond);
            if (trackNumber != mTryPlayMusic && mTryPlayMusic > 1) {
                AssetBundleManager::Unload(PackPath(mTryPlayMusic));
                AssetBundleManager::UnLoadAsync(mTryPlayMusic);
            }
            // Set on arrival, not on request: asking for the same track while it loads starts
            // another load and outdates this one.
            mTryPlayMusic = trackNumber;
        },
        nullptr, trackNumber);
}

void MusicPlayer::loadGameMusic(int Number) {
    const uint64_t request = NewRequest();
    if (isPlayAssetBundle(Number)) {
        if (IsBundleMode()) {
            AssetBundleManager::LoadAsync<engine::AudioClip>(
                PackPath(Number),
                [request, Number](const std::string& path, Clip clip) {
                    if (request != mRequest) {
                        if (clip) AssetBundleManager::Unload(path);
                        return;
                    }
                    mGameMusic = clip ? clip : mDefaultMusic;
                    if (Number != mLastComeInNumber && mLastComeInNumber > 1)
                        ReleasePackTrack(mLastComeInNumber);
                    mLastComeInNumber = Number;
                },
                ReportProgress, Number);
            return;
        }
        mGameMusic = ResourcesManager::Load<engine::AudioClip>(PackPath(Number));
        // A direct load is complete when it returns, so progress jumps to 1; bundle loads report
        // theirs through ReportProgress.
        mAssetsLoadProcess = 1;
        return;
    }
    // For an unchanged built-in track PlayScencGameMusic restarts the source's clip and does not
    // use mGameMusic.
    if (mLastComeInNumber == Number) return;
    LogMusic("reloadGameMusic Number= " + std::to_string(Number));
    // mLastComeInNumber keeps the old number here; that difference is what makes
    // PlayScencGameMusic play the new clip.
    mGameMusic = ResourcesManager::Load<engine::AudioClip>(ResourcePath(Number));
    mAssetsLoadProcess = 1;
}

void MusicPlayer::PlayScencGameMusic(int trackNumber, std::optional<float> SkipSecond) {
    if (!isEnabled) return;
    // Outdates a bundle load still under way, so loadGameMusic must have delivered its clip before
    // this call; otherwise mGameMusic holds what it had before.
    NewRequest();
    mTryPlayMusic = -1;
    if (trackNumber != mLastComeInNumber || isPlayAssetBundle(trackNumber)) {
        mLastComeInNumber = trackNumber;
        if (!mGameMusic)
            engine::Log::Error("MusicPlayer: track " + std::to_string(trackNumber) +
                               " has no clip; the run plays without music");
        PlayClip(mGameMusic, SkipSecond);
    } else if (m_Player) {
        m_Player->RePlayMusic(SkipSecond.value_or(0));
    }
}

float MusicPlayer::GetCurrentTime() {
    if (!m_Player || !m_Player->m_Player || !m_Player->m_Player->clip) return 0;
    return m_Player->m_Player->time();
}

float MusicPlayer::SetCurrentTime(float time) {
    if (m_Player && m_Player->m_Player && m_Player->m_Player->clip) m_Player->m_Player->setTime(time);
    return 0;
}

void MusicPlayer::Pause() {
    if (isEnabled && m_Player) m_Player->PauseMusic();
}

void MusicPlayer::Unpause() {
    if (isEnabled && m_Player) m_Player->UnPause();
}

void MusicPlayer::Stop() {
    if (isEnabled && m_Player) m_Player->StopMusic();
}

// Changes the source but not m_GobalPitch, so the next clip started through PlayClip is back at
// the global pitch. setVolume is undone by ClipVolume in the same way.
void MusicPlayer::setPitch(float newPitch) {
    if (isEnabled && m_Player) m_Player->SetPitch(newPitch);
}

// Unlike pitch and volume, the mute survives a change of clip, because play() does not touch it.
void MusicPlayer::setMute(bool IsMute) {
    if (isEnabled && m_Player) m_Player->mute(IsMute);
}

void MusicPlayer::setVolume(float v) {
    if (isEnabled && m_Player) m_Player->SetVolume(v);
}

bool MusicPlayer::ifAssetMusicExists(int trackNumber) {
    // Outside bundle mode the answer is true without a lookup.
    if (!IsBundleMode()) return true;
    return AssetBundleManager::Exists(PackPath(trackNumber));
}

void MusicPlayer::setStopFlag() {
    playFlag = false;
    if (mInstance) mInstance->Stop();
}

void MusicPlayer::assetBundleProcess(float f) {
    mAssetsLoadProcess = f;
    LogMusic("assetBundleProcess f= " + engine::text::FormatFloat(f));
}

// Static state outlives a single test, so it is put back by hand; clearing m_IsInit lets init
// build a new node.
void MusicPlayer::ResetForTests() {
    mInstance = {};
    m_Player.reset();
    m_IsInit = false;
    isEnabled = true;
    playFlag = true;
    defaultMusicID = 36;
    mDefaultMusic = {};
    mGameMusic = {};
    m_GobalPitch = 1;
    mLastComeInNumber = -1;
    mTryPlayMusic = -1;
    mAssetsLoadProcess = 0;
    mRequest = 0;
}

}  // namespace game
