#pragma once

#include <memory>
#include <string>

#include "framework/core/singleton.h"
#include "framework/ui/sound/audio_backend.h"

namespace ombrila {

/// All sound and music goes through here, where the player's two switches are applied. The game's
/// subclass creates `baseAudio` in `attachBase`.
class KPXFactorySound : public KPXSingletonBase<KPXFactorySound> {
public:
    /// The volumes.
    static inline float SOUND_MULTIPLAYER = 1;
    static inline float MUSIC_MULTIPLAYER = 1;

    static KPXFactorySound* factory() { return Instance(); }

    void playSound(const std::string& name) { playSingleSound(name, {}); }
    /// With sound off, `end` never runs.
    void playSingleSound(const std::string& name, Action end);
    /// `end` runs after that time, whether or not anything was played.
    void playSoundAndBlockFor(const std::string& name, Action end, int timeInMS);
    void stopSound(const std::string& name) { baseAudio->StopBus(name); }
    bool isPlaySound(const std::string& name) const { return baseAudio->IsSoundGroupPlaying(name); }
    int getSoundsPlaying(const std::string& name) const { return baseAudio->GetSoundGroupPlaying(name); }

    /// Both return whether music is on. The second first fades out the music that is playing.
    bool playMusic(const std::string& name);
    bool playMusicWithFade(const std::string& name);
    void stopMusic();
    /// Both return whether they acted.
    bool pauseMusic();
    bool resumeMusic();
    bool isMusicPlaying() const;
    /// Empty when there is none.
    const std::string& getMusicPlaying() const { return currentPlayingMusic; }

    /// Starts or stops the music that suits the current screen.
    virtual void updateMusicFromSettings(bool isMusicOn) = 0;
    virtual void stopAll() { baseAudio->StopEverything(); }

    /// Both ends included.
    static int randomBetween(int start, int end);

protected:
    std::unique_ptr<KPXBaseAudio> baseAudio;

private:
    std::string currentPlayingMusic;
};

}  // namespace ombrila
