#pragma once

namespace coachline {

/// The music and the sounds under "Audios/Garage/".
void RegisterGarageSounds();

}  // namespace coachline
