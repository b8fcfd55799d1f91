#pragma once

#include "content/models/bus/bus_design.h"
#include "engine/render/fwd.h"

namespace coachline {

/// A model in its factory colours on a clear background, for the garage's cards. It is drawn
/// without the renderer, as the shared materials always hold some other bus's paint.
TexturePtr BusPortrait(const BusDesign& bus);

}  // namespace coachline
