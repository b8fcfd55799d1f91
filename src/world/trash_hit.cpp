/*
 * Starts the litter when something carried by an object tagged "Player" enters; a burst still
 * playing is not restarted.
 */
#include "world/trash_hit.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"

namespace coachline {

void TrashHit::OnTriggerEnter(Collider& other) {
  ParticleSystem& litter = *particle->Get<ParticleSystem>();
  if (other.Carrier().tag == "Player" && !litter.IsPlaying()) litter.Play();
}

}  // namespace coachline
