#pragma once

#include <memory>

namespace coachline {

class Camera;
class Canvas;
class LensFlare;
class Light;
class LineRenderer;
class Material;
class Mesh;
class MeshBuilder;
class MeshRenderer;
class ParticleSystem;
class Projector;
class Renderer;
class Sky;
class Text3D;
class WholeModel;
class Texture;

using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using TexturePtr = std::shared_ptr<Texture>;

/// The graphics card's copy of a mesh or texture, made when it is first drawn.
struct GpuCopy {
  virtual ~GpuCopy() = default;
};

}  // namespace coachline
