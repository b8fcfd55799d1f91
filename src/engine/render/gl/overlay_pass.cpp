/*
 * Copies the whole list into one vertex buffer, then makes a draw call for each batch whose clip
 * leaves some area on screen. The constructor records the vertex layout in the array, so `Draw`
 * only has to refill the buffer behind it.
 */
#include "engine/render/gl/overlay_pass.h"

namespace coachline {

OverlayPass::OverlayPass(GpuResources& gpu) : gpu(gpu) {
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), nullptr);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(OverlayVertex),
                        reinterpret_cast<void*>(offsetof(OverlayVertex, color)));
}

void OverlayPass::Draw(const OverlayList& list) {
  if (list.Vertices().empty()) return;
  const Vec2 screen = list.ScreenSize();
  for (const Program* program : {&plain, &textured}) {
    program->Use();
    glUniform2f(program->Uniform("screenSize"), screen.x, screen.y);
  }
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(list.Vertices()) * sizeof(OverlayVertex),
               list.Vertices().data(), GL_STREAM_DRAW);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);

  for (const OverlayList::Batch& batch : list.Batches()) {
    // Clamping comes before the conversion to integers, so a clip far beyond the screen still
    // fits. One wholly outside, say from x -50 to -10, becomes 0 to 0 and is skipped.
    const glm::ivec2 min(glm::round(glm::clamp(batch.clip.min, Vec2(0), screen)));
    const glm::ivec2 max(glm::round(glm::clamp(batch.clip.max, Vec2(0), screen)));
    if (max.x <= min.x || max.y <= min.y) continue;
    (batch.texture ? textured : plain).Use();
    if (batch.texture) gpu.Bind(kMainUnit, *batch.texture, GpuResources::Reading::Flat);
    SetEnabled(GL_SCISSOR_TEST, batch.clip != OverlayList::Clip{});
    // Clips are measured from the top, the scissor from the bottom: with a screen 720 high, a clip
    // from y 100 to 300 starts at 420.
    glScissor(min.x, static_cast<int>(screen.y) - max.y, max.x - min.x, max.y - min.y);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    gpu.Count(batch.count / 3);
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace coachline
