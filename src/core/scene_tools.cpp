/*
 * Runs small scene helpers, some driven by a click or a tick and others by sequences that wait
 * between steps. The two sequences here loop without end, so they run until something stops them.
 * The music and the notices each hand one shared object, an audio source or a panel, from one item
 * to the next.
 */
#include "core/scene_tools.h"

#include <filesystem>

#include "core/save_keys.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"

namespace coachline {
namespace {

constexpr float kMusicOverlapSeconds = 0.02f;
constexpr float kBlockSeconds = 0.2f;
constexpr float kNoticeSeconds = 5;
constexpr int kLastInherit = 3;

}  // namespace

void MusicPlayer::Start() {
  if (!intro) return playLoop();
  AudioSource& source = *Owner().Get<AudioSource>();
  source.clip = intro;
  source.Play();
  // The loop starts slightly before the intro ends, so no gap is heard: a 30 s intro hands over at
  // 29.98 s.
  Invoke(intro->Length() - kMusicOverlapSeconds, &MusicPlayer::playLoop);
}

void MusicPlayer::playLoop() {
  AudioSource& source = *Owner().Get<AudioSource>();
  source.clip = loop;
  source.loop = true;
  source.Play();
}

void QuitGameButton::OnClick() const { TheDevice().RequestQuit(); }

void TakeScreenshot::Update() {
  if (!GetSystem<Input>().Pressed(Key::F9)) return;
  std::string file;
  while (file.empty() || std::filesystem::exists(file)) {
    // The counter is kept between presses, so the search resumes after the last number tried.
    file = fmt::format("screenshot{}.png", ++screenshotCount);
  }
  if (!GetSystem<RenderSystem>().SaveScreenshot(file)) LogWarning("{} could not be written", file);
}

Sequence LoadingVideoAnim::Cycle() const {
  // The remainder wraps 2 back to 0, and a full round of three blocks takes 0.6 s.
  for (std::size_t current = 0;; current = (current + 1) % activeBlocks.size()) {
    for (std::size_t i = 0; i < activeBlocks.size(); ++i) {
      activeBlocks[i]->SetActive(i == current);
      passiveBlocks[i]->SetActive(i == current);
    }
    co_await GameSeconds(kBlockSeconds);
  }
}

Sequence NoticeBoard::ShowNotices() const {
  auto& notices = TheDevice().notices;
  while (true) {
    while (notices.empty()) co_await NextTick();
    // The text must be moved out before `pop_front` destroys the entry.
    label->text = std::move(notices.front());
    notices.pop_front();
    panel->SetActive(true);
    co_await RealSeconds(kNoticeSeconds);
    panel->SetActive(false);
  }
}

void DebugForTester::Step(int by) {
  inherit += by;
  // Leaving 0..3 carries into the level: 2 - 3 stepped up becomes 3 - 0, and 3 - 0 stepped down
  // becomes 2 - 3.
  if (inherit < 0 || inherit > kLastInherit) {
    level += by;
    inherit = inherit < 0 ? kLastInherit : 0;
  }
  label->text = fmt::format("{} : {} - {}", kind, level, inherit);
  keys::OnlineLevel(kind).Set(level);
  keys::OnlineLevelInherit(kind).Set(inherit);
}

}  // namespace coachline
