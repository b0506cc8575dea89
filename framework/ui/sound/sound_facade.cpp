/*
 * Applies the player's sound and music switches, then passes names and volumes to baseAudio, which
 * has to be set before the first sound. The music methods share currentPlayingMusic: it names the
 * wanted music, which during a fade is the next one and not yet started.
 */
#include "framework/ui/sound/sound_facade.h"

#include "engine/base/run_end.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/kpx.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/core/utils/utils.h"

namespace ombrila {
namespace {

// The volumes are static and would otherwise carry over into the next run.
const OnRunEnd resetVolumes{
    [] { KPXFactorySound::SOUND_MULTIPLAYER = KPXFactorySound::MUSIC_MULTIPLAYER = 1; }};

// Without a configuration both switches count as off.
bool isSwitchedOn(bool KPXSavableGameConfig::*setting) {
    const KPXSavableGameConfig* config = KPX::conf();
    return config && config->*setting;
}

bool isMusicOn() {
    return isSwitchedOn(&KPXSavableGameConfig::isMusic);
}

}  // namespace

void KPXFactorySound::playSingleSound(const std::string& name, Action end) {
    if (name.empty() || !isSwitchedOn(&KPXSavableGameConfig::isSound)) return;
    baseAudio->PlaySound(name, SOUND_MULTIPLAYER, std::move(end));
}

void KPXFactorySound::playSoundAndBlockFor(const std::string& name, Action end, int timeInMS) {
    playSound(name);
    KPXThread::onPostStart(timeInMS, std::move(end));
}

bool KPXFactorySound::playMusic(const std::string& name) {
    if (name.empty() || !isMusicOn()) {
        stopMusic();
        return false;
    }
    // Asking again for the music that is playing does not restart it.
    if (name != currentPlayingMusic || !isMusicPlaying()) {
        currentPlayingMusic = name;
        baseAudio->PlaySound(name, MUSIC_MULTIPLAYER, {});
    }
    return true;
}

bool KPXFactorySound::playMusicWithFade(const std::string& name) {
    if (name.empty() || !isMusicOn() || !isMusicPlaying()) return playMusic(name);
    // From A to B, the name becomes B at once while A fades. At the end playMusic finds B not
    // playing and starts it. A stopMusic or a change to C in between alters the name, so B is not
    // started.
    baseAudio->FadeBusToVolume(std::exchange(currentPlayingMusic, name), whileAlive(*this, [this, name] {
                                   // Unless the music was stopped or changed during the fade.
                                   if (currentPlayingMusic == name) playMusic(name);
                               }));
    return true;
}

void KPXFactorySound::stopMusic() {
    if (!currentPlayingMusic.empty()) baseAudio->StopBus(std::exchange(currentPlayingMusic, {}));
}

bool KPXFactorySound::pauseMusic() {
    if (!isMusicPlaying()) {
        // With the name forgotten, a later resumeMusic returns false.
        currentPlayingMusic.clear();
        return false;
    }
    baseAudio->PauseBus(currentPlayingMusic);
    return true;
}

bool KPXFactorySound::resumeMusic() {
    if (currentPlayingMusic.empty() || !isMusicOn()) return false;
    baseAudio->UnpauseBus(currentPlayingMusic);
    return true;
}

bool KPXFactorySound::isMusicPlaying() const {
    return !currentPlayingMusic.empty() && baseAudio->IsSoundGroupPlaying(currentPlayingMusic);
}

int KPXFactorySound::randomBetween(int start, int end) {
    // random leaves out its upper bound: 1 and 3 become random(1, 4), which gives 1, 2 or 3. `end`
    // must be below INT_MAX, or the sum overflows.
    return KPXUtils::random(start, end + 1);
}

}  // namespace ombrila
