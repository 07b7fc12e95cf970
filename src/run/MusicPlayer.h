#pragma once
// The app's one music player, the component on the node "MusicPlayer" kept
// across scene loads (mInstance, made by init). It plays one track at a time
// on one looping audio source: the menu music, the run's music and short
// previews of pack levels on the world cards. Tracks are numbered by world;
// a world's track is the resource "Base/Music/Music<n>" when its level ships
// with the app, and "Pack/Music/Music<n>" for pack levels, which come from
// the level repository (asynchronously from its asset bundles in bundle
// mode, when world pictures come from repository files). Track 36 is the
// default menu track.
//
// The music is not the clock of a run: the ball moves on frame time, and the
// run only sets the music's position when it starts or resumes.
//
// Every play, preview and game-music load is a request with its own tag; an
// asynchronous load that completes after a newer request only releases what
// it loaded, so a late pack clip never replaces newer music.
//
// The load progress, which screens below the run read, is its shared half
// (state/MusicPlayerShared.h). The run's calls are virtual, so a test may stand in
// for the player.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "state/MusicPlayerShared.h"

namespace game {

// The wrapper of the music node's audio source.
class Player {
public:
    enum class State { Ready = 0, Playing, FadingIn, FadingOut, Paused };

    engine::Ref<engine::AudioSource> m_Player;
    // The position a pause saved.
    float m_AudioPlayerTime = 0;
    State mState = State::Ready;

    // A source on the node: not playing on enable, looping.
    static std::unique_ptr<Player> createAudioPlayer(const engine::Ref<engine::GameObject>& node);

    void play(const engine::Asset<engine::AudioClip>& clip, float volume, float pitch,
              std::optional<float> skipSeconds = std::nullopt);
    void PlayMusic();
    // Saves the position and stops, unless already paused.
    void PauseMusic();
    // From the saved position, or the held clip from its start when none was
    // saved.
    void UnPause();
    void RePlayMusic(float time);
    void StopMusic();
    void mute(bool isMute);
    void SetVolume(float volume);
    void SetPitch(float pitch);
    engine::Ref<engine::AudioSource> GetAudioSource() const { return m_Player; }
};

class MusicPlayer : public engine::Behaviour, public shared::MusicPlayer {
public:
    static constexpr const char* Resource_Music_Folder_Name = "Base/Music";
    static constexpr const char* Assets_Music_Folder_Name = "Pack/Music";
    static constexpr const char* instanceName = "MusicPlayer";
    // Every clip plays at this volume.
    static constexpr float ClipVolume = 0.9f;

    static inline engine::Ref<MusicPlayer> mInstance;
    static inline std::unique_ptr<Player> m_Player;
    static inline bool m_IsInit = false;
    // While off, play, pause, stop, pitch, mute and volume do nothing.
    static inline bool isEnabled = true;
    static inline bool playFlag = true;
    static inline int defaultMusicID = 36;
    static inline engine::Asset<engine::AudioClip> mDefaultMusic;
    static inline engine::Asset<engine::AudioClip> mGameMusic;
    static inline float m_GobalPitch = 1;
    // The track whose clip the source holds (or is loading) for the menu and
    // the runs, and the track of the preview playing; -1 for none.
    static inline int mLastComeInNumber = -1;
    static inline int mTryPlayMusic = -1;

    // Once per process: the node "MusicPlayer" with the player and its
    // source, kept across scene loads.
    static void init();

    // A skip of 0 plays from the start.
    virtual void PlaySceneMenuMusic(int trackNumber, float SkipSecond = 0, bool isGoheavy = false);
    virtual void PlaySceneTryMusic(int trackNumber, float SkipSecond = 0);
    // Prepares the clip of the next run.
    void loadGameMusic(int Number);
    // The run's music: track trackNumber from SkipSecond (the start when
    // none).
    virtual void PlayScencGameMusic(int trackNumber, std::optional<float> SkipSecond);
    // The source's position in seconds; 0 without a source or clip.
    virtual float GetCurrentTime();
    // Sets the position when the source has a clip; returns 0.
    virtual float SetCurrentTime(float time);
    virtual void Pause();
    virtual void Unpause();
    virtual void Stop();
    void setPitch(float newPitch);
    virtual void setMute(bool IsMute);
    virtual void setVolume(float v);
    // Whether a pack level's track can be had: always outside bundle mode.
    static bool ifAssetMusicExists(int trackNumber);
    // playFlag off, then the music stops.
    static void setStopFlag();
    // playFlag on again; no playback starts.
    static void setRePlayFlag() { playFlag = true; }
    void assetBundleProcess(float f);

    // A track is a pack level when its level does not ship with the app.
    static bool isPlayAssetBundle(int number);
    // Pack clips come from the repository's asset bundles.
    static bool IsBundleMode();
    static std::string ResourcePath(int number);
    static std::string PackPath(int number);

    // Every class-wide member back to its state when the class loads
    // (tests).
    static void ResetForTests();

private:
    void LoadAndPlayMenuMusic(int Number, std::optional<float> SkipSecond);
    void fixMusicLogicOfPack(int Number, std::optional<float> SkipSecond);
    // Plays a clip at the clip volume and the global pitch.
    static void PlayClip(const engine::Asset<engine::AudioClip>& clip, std::optional<float> skipSeconds);
    // Drops the menu clip of a shipped track from the resource cache.
    static void ReleaseResourceTrack(int number);
    // Drops a pack track's files and stops its pending load.
    static void ReleasePackTrack(int number);
    // A new request: the tag its asynchronous completion must still hold.
    static uint64_t NewRequest() { return ++mRequest; }
    static inline uint64_t mRequest = 0;
};

}  // namespace game
