/*
 * Plays the intro once, then switches the same source to the looping clip 0.02 seconds before the
 * intro ends. Without an intro the loop starts at once.
 */
#include "core/music_player.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"

namespace coachline {
namespace {

constexpr float kMusicOverlapSeconds = 0.02f;

}  // namespace

void MusicPlayer::Start() {
  if (!intro) return playLoop();
  AudioSource& source = *Owner().Get<AudioSource>();
  source.clip = intro;
  source.Play();
  Invoke(intro->Length() - kMusicOverlapSeconds, &MusicPlayer::playLoop);
}

void MusicPlayer::playLoop() {
  AudioSource& source = *Owner().Get<AudioSource>();
  source.clip = loop;
  source.loop = true;
  source.Play();
}

}  // namespace coachline
