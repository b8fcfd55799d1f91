/*
 * Plays one looping clip at a time on the menu's shared music source, from a random point as if
 * tuning in midway. The first station starts shortly after the drive does, and CheckRadioPopUp can
 * switch to another. Muting is stored and leaves the chosen clip alone.
 */
#include "drive/drive_radio.h"

#include "core/save_keys.h"
#include "core/show_tools.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/scene/resources.h"
#include "services/game_analytics.h"

namespace coachline {

void DriveRadio::Awake() {
  Menu().Expose("AudioReverbZoneEnter", [this] { AudioReverbZoneEnter(); });
  Menu().Expose("AudioReverbZoneExit", [this] { AudioReverbZoneExit(); });
}

void DriveRadio::OnAwakeCall() { Menu().musicAudioSource->volume = keys::AudioVolume.Get(); }

void DriveRadio::OnStartCall() {
  StartSequence(PlayLoop());
  // Takes effect while PlayLoop is still in its 0.1 s wait, so a stored mute is in place before
  // the music starts.
  ShowMute(keys::MusicOff.Get() != 0);
}

Sequence DriveRadio::PlayLoop() {
  co_await GameSeconds(0.1f);
  if (_radioList.empty() || _radioList.front().clips.empty()) co_return;
  PlayFromAnywhere(_radioList.front().clips.front());
}

void DriveRadio::PlayFromAnywhere(const std::string& clip) {
  AudioSource& music = *Menu().musicAudioSource;
  music.clip = LoadClip(clip);
  music.loop = true;
  // Needs the clip assigned above for its length: one of 180 s starts somewhere between 0 and 180.
  music.SetPlaybackTime(Random().Range(0.f, music.clip->Length()));
  music.Play();
}

void DriveRadio::MusicButton() {
  GameAnalytics::Clicked("GamePlayMusic");
  const bool muted = !Menu().musicAudioSource->mute;
  keys::MusicOff.Set(muted ? 1 : 0);
  ShowMute(muted);
}

void DriveRadio::ShowMute(bool muted) {
  Menu().musicAudioSource->mute = muted;
  musicPassive->SetActive(muted);
  musicActive->SetActive(!muted);
}

void DriveRadio::CheckRadioPopUp(const std::string& station) {
  const auto found = std::ranges::find(_radioList, station, &RadioList::name);
  // An unknown station, or one without clips, leaves both the music and selectedRadio as they
  // were.
  if (found == _radioList.end() || found->clips.empty()) return;
  PlayFromAnywhere(found->clips.back());
  selectedRadio = station;
}

void DriveRadio::AudioReverbZoneEnter() { ShowIfPresent(audioReverbZone, true); }

void DriveRadio::AudioReverbZoneExit() { ShowIfPresent(audioReverbZone, false); }

}  // namespace coachline
