#pragma once

// Small components that any scene's shell may carry.

#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace coachline {

/// Plays an intro and then a loop on its object's `AudioSource`.
class MusicPlayer : public Component {
 public:
  void Start() override;
  void playLoop();

  AudioClipPtr intro, loop;
};

/// Ends the game.
class QuitGameButton : public Component {
 public:
  void OnClick() const;
};

/// F9 saves the screen as screenshotN.png in the working folder.
class TakeScreenshot : public Component {
 public:
  void Update() override;

 private:
  int screenshotCount = 0;
};

/// Three blocks that light up in turn while something loads.
class LoadingVideoAnim : public Component {
 public:
  void OnEnable() override { running = StartSequence(Cycle()); }
  void OnDisable() override { running.Stop(); }

  std::array<Ref<GameObject>, 3> activeBlocks, passiveBlocks;

 private:
  Sequence Cycle() const;

  SequenceHandle running;
};

/// Shows the device's notices one at a time, in real time.
class NoticeBoard : public Component {
 public:
  void Start() override { StartSequence(ShowNotices()); }

  Ref<GameObject> panel;
  Ref<Label> label;

 private:
  Sequence ShowNotices() const;
};

/// A tester's stepper for the online level of one kind of event. It overwrites real progress, so no
/// player's screen carries it.
class DebugForTester : public Component {
 public:
  void ContLeft() { Step(1); }
  void ContRight() { Step(-1); }

  /// "Race", "Drag" or "Drift".
  std::string kind;
  Ref<Label> label;

 private:
  void Step(int by);

  int level = 0, inherit = 0;
};

}  // namespace coachline
