#pragma once

#include <map>
#include <memory>

#include "engine/render/fwd.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/render_system.h"

namespace coachline {

/// Uploads meshes and textures when they are first drawn, and counts what is drawn.
class GpuResources {
 public:
  /// How a texture is read. `World` ones obey the texture limit.
  enum class Reading { World, Flat, Exact, Shadow };

  explicit GpuResources(const RenderQuality& quality);

  /// Whether the processor does the drawing, so that every pixel is dear.
  bool Software() const { return software; }

  /// Binds its vertex array; attributes 0 to 3 are the `Vertex`.
  void Bind(Mesh& mesh);
  /// Points attributes 0 to 3 of the bound vertex array at the bound array buffer.
  static void DescribeVertex();
  /// The buffer of each copy's placement, the top three rows of its matrix, which the arrays of
  /// meshes point attributes 4 to 6 at where draws can start at a given copy.
  void UsePlacements(GLuint buffer);
  /// Points those of the bound vertex array at them.
  void PointPlacements() const;
  /// Whether a draw can start at a given copy, with the placements pointed at once for all.
  bool PlacesFromCopy() const { return placesFromCopy; }
  void Bind(TextureUnit unit, Texture& texture, Reading reading);
  void Bind(TextureUnit unit, GLuint texture, Reading reading, bool repeat = false,
            bool mipmaps = false);
  const Surface& SurfaceOf(Texture& target);
  /// Lets go of the copies of meshes that can be made again and have not been drawn for a while.
  void EndFrame();

  /// One triangle over the whole viewport, for screen.vert.
  void DrawScreen();
  void Count(size_t triangles) {
    stats.triangles += static_cast<long>(triangles), ++stats.drawCalls;
  }

  DrawStats stats;

 private:
  GLuint Upload(Texture& texture);

  const RenderQuality& quality;
  bool software = false;
  bool placesFromCopy = false;
  GLuint placements = 0;
  long placementsId = 0;
  std::map<std::tuple<Reading, bool, bool, int>, std::unique_ptr<GlName>> samplers;
  GlName noVertices{GlName::kVertexArray};
};

}  // namespace coachline
