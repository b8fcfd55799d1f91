#pragma once

namespace coachline {

class GameObject;

/// Builds the garage's hall round the origin: a solid floor with the stand on it, walls, props,
/// the light and the company's sign. It has no roof, as the camera comes in from above.
void BuildShowroom(GameObject& hall);

/// A lit floor in the dark, for a bus on offer.
void BuildOfferStage(GameObject& stage);

}  // namespace coachline
