#pragma once

// The behaviours of a bus's single lamps. Each works the `LensFlare` on its own object.

#include <optional>

#include "engine/base/curve.h"
#include "engine/render/fwd.h"
#include "engine/scene/template.h"

namespace coachline {

class LensFlare;

/// A flare that fades as the camera moves away from a pivot.
class FadingFlare : public Component {
 public:
  Ref<LensFlare> lf;
  float sb = 1;  ///< Its brightness at the pivot.
  float distance = 0;
  bool inShowroom = false;
  Ref<GameObject> showroomCamera;

  void SetOfferCameraForLens(GameObject& camera);
  void Start() override;

 protected:
  /// `sb` less the squared distance between the two over `falloff`; none if either is missing.
  std::optional<float> Faded(Ref<GameObject> camera, Ref<GameObject> from, float falloff);
  /// What the lamps at the back share: they fade from the driving camera, and are dark on show.
  void FadeAtRear(Ref<GameObject> from, float falloff, float multiplier);
};

/// A head light's flare.
class FrontLens : public FadingFlare {
 public:
  static inline Ref<GameObject> pivot, pivotRight, pivotLeft;
  Ref<GameObject> currentPivot;

  void Start() override;
  void Update() override;
};

/// A tail or brake light's flare.
class RearLensFlare : public FadingFlare {
 public:
  static inline Ref<GameObject> pivot;

  void Update() override;
};

/// A reversing light's flare; its `sb` is set by hand.
class ReverseLensFlare : public FadingFlare {
 public:
  float multiplier = 1;

  void Start() override;
  void Update() override { FadeAtRear(RearLensFlare::pivot, 1, multiplier); }
};

/// An indicator's flare. All of them blink in step, by the game's clock.
class SignalLight : public Component {
 public:
  Curve _animationCurve;

  void OnEnable() override;
  void Update() override;

 private:
  Ref<LensFlare> lf;
};

}  // namespace coachline
