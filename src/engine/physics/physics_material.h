#pragma once

#include <string>

namespace coachline {

/// How a surface rubs and bounces. Materials are told apart by address, so share them.
struct PhysicsMaterial {
  std::string name;
  float friction = 0.6f;
  float bounciness = 0;
  /// Two surfaces normally meet at their mean friction; a slippery one imposes the lower.
  bool slippery = false;

  /// The one material with this name, made from `first` on first use and kept for good.
  static const PhysicsMaterial* Shared(const PhysicsMaterial& first);
};

}  // namespace coachline
