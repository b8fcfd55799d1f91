#include "engine/render/gl/gpu_resources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <list>
#include <utility>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace coachline {
namespace {

// Frames of not being drawn after which a mesh that can be made again gives up its copy: about
// half a minute on a software rasteriser, long enough that turning round costs nothing.
constexpr long kIdleFramesKept = 600;

long framesDrawn = 0;

constexpr GLuint kFirstPlacementAttribute = 4;

// The most of a picture's pixels that its upload paints at once, where it can paint it in bands.
constexpr ptrdiff_t kBandBytes = ptrdiff_t{2} << 20;

struct GpuMesh : GpuCopy {
  GlName array{GlName::kVertexArray};
  GlName vertices{GlName::kBuffer};
  GlName indices{GlName::kBuffer};
  long placedFrom = 0;  ///< The placements that the array's attributes 4 to 6 point at.
};

/// The copy of a mesh that can be made again, as far scenery is; it goes once out of use.
struct RemadeMesh : GpuMesh {
  explicit RemadeMesh(Mesh& owner);
  ~RemadeMesh() override;

  Mesh& owner;
  long lastDrawn = framesDrawn;
  std::list<RemadeMesh*>::iterator entry;
};

// Never destroyed, since meshes may outlive everything else.
std::list<RemadeMesh*>& remadeMeshes = *new std::list<RemadeMesh*>;

RemadeMesh::RemadeMesh(Mesh& owner)
    : owner(owner), entry(remadeMeshes.insert(remadeMeshes.end(), this)) {}

RemadeMesh::~RemadeMesh() { remadeMeshes.erase(entry); }

struct GpuTexture : GpuCopy {
  GlName name{GlName::kTexture};
};

struct GpuTarget : GpuCopy {
  explicit GpuTarget(glm::ivec2 size) : surface(size, Surface::kBoth) {}
  Surface surface;
};

/// Rows of premultiplied colours as five, six and five bits of red, green and blue, rounded.
std::vector<uint16_t> ToRgb565(const uint8_t* pixels, ptrdiff_t count) {
  std::vector<uint16_t> packed(count);
  const auto bits = [](uint8_t value, int most) { return (value * most + 127) / 255; };
  for (ptrdiff_t i = 0; i < count; ++i, pixels += 4) {
    packed[i] = static_cast<uint16_t>(bits(pixels[0], 31) << 11 | bits(pixels[1], 63) << 5 |
                                      bits(pixels[2], 31));
  }
  return packed;
}

/// The same, written over the colours themselves, which are not wanted after: each pixel's two
/// bytes go where the first half of its own four or those of one before it lay.
void PackRgb565InPlace(std::vector<uint8_t>& pixels) {
  const auto bits = [](uint8_t value, int most) { return (value * most + 127) / 255; };
  for (size_t from = 0, to = 0; from + 3 < pixels.size(); from += 4, to += 2) {
    const auto packed =
        static_cast<uint16_t>(bits(pixels[from], 31) << 11 | bits(pixels[from + 1], 63) << 5 |
                              bits(pixels[from + 2], 31));
    std::memcpy(&pixels[to], &packed, sizeof packed);
  }
}

/// One level of a texture, in the form that it is uploaded and kept in.
struct Level {
  int width = 0;
  int height = 0;
  int bytes = 4;  ///< a pixel's: 1 for a mask, 2 for five, six and five bits, 4 for eight each
  std::vector<uint8_t> pixels;
};

/// A pixel's channels in 0..1; the same four wherever the form keeps fewer.
std::array<float, 4> Decode(const uint8_t* pixel, int bytes) {
  if (bytes == 1) return {pixel[0] / 255.0f, 0, 0, 0};
  if (bytes == 4)
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
  uint16_t packed = 0;
  std::memcpy(&packed, pixel, sizeof packed);
  return {(packed >> 11) / 31.0f, (packed >> 5 & 63) / 63.0f, (packed & 31) / 31.0f, 1};
}

void Encode(const std::array<float, 4>& value, uint8_t* pixel, int bytes) {
  const auto bits = [](float channel, int most) {
    return static_cast<int>(
        std::lround(std::clamp(channel, 0.0f, 1.0f) * static_cast<float>(most)));
  };
  if (bytes == 2) {
    const auto packed = static_cast<uint16_t>(bits(value[0], 31) << 11 | bits(value[1], 63) << 5 |
                                              bits(value[2], 31));
    std::memcpy(pixel, &packed, sizeof packed);
    return;
  }
  for (int c = 0; c < bytes; ++c) pixel[c] = static_cast<uint8_t>(bits(value[c], 255));
}

/// The next level of a mipmap chain, made from the last as the sampler's linear filter reads it
/// at the smaller level's pixel centres: the mean of two by two where a size halves evenly.
Level HalfSize(const uint8_t* pixels, int width, int height, int bytes) {
  Level half{std::max(width / 2, 1), std::max(height / 2, 1), bytes, {}};
  half.pixels.resize(static_cast<size_t>(half.width) * half.height * bytes);
  // The two pixels of a row or column that a smaller one's centre lies between, and its weight
  // on the second.
  struct Tap {
    int first, second;
    float weight;
  };
  const auto taps = [](int from, int to) {
    std::vector<Tap> list(to);
    for (int i = 0; i < to; ++i) {
      const float at =
          (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
      const int first = std::clamp(static_cast<int>(std::floor(at)), 0, from - 1);
      list[i] = {first, std::min(first + 1, from - 1), at - std::floor(at)};
    }
    return list;
  };
  const std::vector<Tap> across = taps(width, half.width);
  const std::vector<Tap> down = taps(height, half.height);
  const auto at = [&](int x, int y) {
    return Decode(pixels + (static_cast<size_t>(y) * width + x) * bytes, bytes);
  };
  uint8_t* out = half.pixels.data();
  for (const Tap& row : down) {
    for (const Tap& column : across) {
      const std::array<float, 4> corners[4] = {
          at(column.first, row.first), at(column.second, row.first), at(column.first, row.second),
          at(column.second, row.second)};
      std::array<float, 4> value{};
      for (int c = 0; c < 4; ++c) {
        const float top = corners[0][c] + (corners[1][c] - corners[0][c]) * column.weight;
        const float bottom = corners[2][c] + (corners[3][c] - corners[2][c]) * column.weight;
        value[c] = top + (bottom - top) * row.weight;
      }
      Encode(value, out, bytes);
      out += bytes;
    }
  }
  return half;
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& data) {
  glBindBuffer(target, buffer);
  glBufferData(target, std::ssize(data) * sizeof(T), data.data(), GL_STATIC_DRAW);
}

}  // namespace

GpuResources::GpuResources(const RenderQuality& quality) : quality(quality) {
  const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  software = device.find("llvmpipe") != device.npos || device.find("softpipe") != device.npos;
  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  // Pointing an array's attributes again after it has been drawn makes the graphics library
  // stop merging those that share a buffer, and a software rasteriser compiles its vertex work
  // again for each way of fetching them: pointing the placements at each call's first copy gave
  // every program a second compiled copy, from its second frame on.
  placesFromCopy = epoxy_is_desktop_gl() ? epoxy_gl_version() >= 42
                                         : epoxy_has_gl_extension("GL_EXT_base_instance");
}

void GpuResources::DescribeVertex() {
  const auto attribute = [](GLuint index, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  attribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
  attribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
  attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void GpuResources::PointPlacements() const {
  glBindBuffer(GL_ARRAY_BUFFER, placements);
  for (GLuint row = 0; row < 3; ++row) {
    const GLuint index = kFirstPlacementAttribute + row;
    glEnableVertexAttribArray(index);
    glVertexAttribDivisor(index, 1);
    glVertexAttribPointer(index, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat3x4),
                          reinterpret_cast<const void*>(row * sizeof(glm::vec4)));
  }
}

void GpuResources::UsePlacements(GLuint buffer) {
  static long made = 0;
  placements = buffer;
  placementsId = ++made;
}

void GpuResources::Bind(Mesh& mesh) {
  if (!mesh.gpu) {
    mesh.gpu = mesh.make ? std::make_unique<RemadeMesh>(mesh) : std::make_unique<GpuMesh>();
  }
  if (mesh.make) static_cast<RemadeMesh&>(*mesh.gpu).lastDrawn = framesDrawn;
  auto& copy = static_cast<GpuMesh&>(*mesh.gpu);
  glBindVertexArray(copy.array);
  // A mesh may outlive the pass whose placements it was first drawn with.
  if (placesFromCopy && placementsId &&
      std::exchange(copy.placedFrom, placementsId) != placementsId) {
    PointPlacements();
  }
  if (!std::exchange(mesh.stale, false)) return;
  Fill(GL_ARRAY_BUFFER, copy.vertices, mesh.Vertices());
  Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Indices());
  DescribeVertex();
  // What can be made again need not be kept twice.
  if (mesh.make) {
    mesh.vertices = std::vector<Vertex>();
    mesh.indices = std::vector<uint32_t>();
  }
}

void GpuResources::EndFrame() {
  ++framesDrawn;
  for (auto i = remadeMeshes.begin(); i != remadeMeshes.end();) {
    RemadeMesh& copy = **i++;
    if (framesDrawn - copy.lastDrawn <= kIdleFramesKept) continue;
    copy.owner.stale = true;
    copy.owner.gpu.reset();
  }
}

const Surface& GpuResources::SurfaceOf(Texture& target) {
  if (!target.renderTarget) throw std::logic_error("a camera's target is not a render target");
  if (!target.gpu)
    target.gpu = std::make_unique<GpuTarget>(glm::ivec2(target.width, target.height));
  return static_cast<const GpuTarget&>(*target.gpu).surface;
}

GLuint GpuResources::Upload(Texture& texture) {
  const bool fresh = !texture.gpu;
  if (fresh) texture.gpu = std::make_unique<GpuTexture>();
  const GLuint name = static_cast<const GpuTexture&>(*texture.gpu).name;
  if (!fresh && texture.staleTop >= texture.staleBottom) return name;

  glBindTexture(GL_TEXTURE_2D, name);
  const GLenum format = texture.coverage ? GL_RED : texture.opaque ? GL_RGB : GL_RGBA;
  const GLenum type = texture.opaque ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE;
  const ptrdiff_t bytes = texture.coverage ? 1 : 4;
  glPixelStorei(GL_UNPACK_ALIGNMENT, texture.coverage ? 1 : texture.opaque ? 2 : 4);
  // Rows of the image, as the texture keeps them.
  const auto rows = [&](int top, int bottom, const uint8_t* pixels, const auto& use) {
    if (!texture.opaque) return use(pixels);
    const std::vector<uint16_t> packed = ToRgb565(pixels, ptrdiff_t{bottom - top} * texture.width);
    use(packed.data());
  };
  const auto uploadRows = [&](int top, int bottom, const uint8_t* pixels) {
    rows(top, bottom, pixels, [&](const void* data) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.width, bottom - top, format, type, data);
    });
  };
  if (!fresh && texture.makeRows && texture.image.pixels.empty()) {
    const int top = std::clamp(texture.staleTop, 0, texture.height);
    const int bottom = std::clamp(texture.staleBottom, top, texture.height);
    uploadRows(top, bottom, texture.makeRows(top, bottom).pixels.data());
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    texture.staleTop = texture.staleBottom = 0;
    return name;
  }
  const GLenum kept = texture.coverage ? GL_R8 : texture.opaque ? GL_RGB565 : GL_RGBA8;
  const int kind = texture.coverage ? 1 : texture.opaque ? 2 : 4;
  // The smaller levels are made here rather than by the library, which would compile a program of
  // its own for each kind and shape of picture to make them. Each is made from the one before as
  // it is kept, as the library did.
  const auto uploadSmaller = [&](Level level) {
    for (GLint number = 1;; ++number) {
      glTexImage2D(GL_TEXTURE_2D, number, kept, level.width, level.height, 0, format, type,
                   level.pixels.data());
      if (level.width == 1 && level.height == 1) break;
      level = HalfSize(level.pixels.data(), level.width, level.height, kind);
    }
  };
  const auto smallerThan = [&](const uint8_t* levelZero, int width, int height) {
    if (width > 1 || height > 1) uploadSmaller(HalfSize(levelZero, width, height, kind));
  };
  // White, with the coverage as its alpha, premultiplied.
  const auto showCoverage = [&] {
    if (!texture.coverage) return;
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  };
  // A large picture that can be painted in bands is painted and uploaded a band at a time, so that
  // it is never held whole. The next level is gathered from the bands, which start at even rows,
  // as it would be from the whole.
  const ptrdiff_t rowBytes = ptrdiff_t{texture.width} * 4;
  if (fresh && texture.make && texture.makeRows && texture.image.pixels.empty() &&
      rowBytes * texture.height > kBandBytes && (!texture.mipmaps || texture.height % 2 == 0)) {
    glTexImage2D(GL_TEXTURE_2D, 0, kept, texture.width, texture.height, 0, format, type, nullptr);
    const int bandRows = std::max(static_cast<int>(kBandBytes / rowBytes) / 2 * 2, 2);
    Level half{std::max(texture.width / 2, 1), texture.height / 2, kind, {}};
    for (int top = 0; top < texture.height; top += bandRows) {
      const int bottom = std::min(top + bandRows, texture.height);
      rows(top, bottom, texture.makeRows(top, bottom).pixels.data(), [&](const void* data) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.width, bottom - top, format, type, data);
        if (!texture.mipmaps) return;
        const Level part =
            HalfSize(static_cast<const uint8_t*>(data), texture.width, bottom - top, kind);
        half.pixels.insert(half.pixels.end(), part.pixels.begin(), part.pixels.end());
      });
    }
    if (texture.mipmaps) uploadSmaller(std::move(half));
    showCoverage();
    texture.staleTop = texture.staleBottom = 0;
    return name;
  }
  const Image& image = texture.Pixels();
  if (fresh) {
    const auto upload = [&](const void* data) {
      glTexImage2D(GL_TEXTURE_2D, 0, kept, image.width, image.height, 0, format, type, data);
    };
    // Pixels that are painted again when wanted are let go after this, so they are packed where
    // they lie rather than beside a copy: for the map's picture, 4.5 MiB less while it uploads.
    if (texture.opaque && texture.make) {
      PackRgb565InPlace(texture.image.pixels);
      upload(texture.image.pixels.data());
      if (texture.mipmaps) smallerThan(texture.image.pixels.data(), image.width, image.height);
    } else {
      rows(0, image.height, image.pixels.data(), [&](const void* data) {
        upload(data);
        if (texture.mipmaps)
          smallerThan(static_cast<const uint8_t*>(data), image.width, image.height);
      });
    }
    showCoverage();
  } else {
    const int top = std::clamp(texture.staleTop, 0, image.height);
    uploadRows(top, std::clamp(texture.staleBottom, top, image.height),
               image.pixels.data() + top * image.width * bytes);
    if (texture.mipmaps) {
      rows(0, image.height, image.pixels.data(), [&](const void* data) {
        smallerThan(static_cast<const uint8_t*>(data), image.width, image.height);
      });
    }
  }
  texture.staleTop = texture.staleBottom = 0;
  // What can be painted again need not be kept twice.
  if (texture.make) texture.image = {};
  return name;
}

void GpuResources::Bind(TextureUnit unit, Texture& texture, Reading reading) {
  glActiveTexture(GL_TEXTURE0 + unit);
  const GLuint name = texture.renderTarget ? SurfaceOf(texture).color : Upload(texture);
  Bind(unit, name, reading, texture.repeat, texture.mipmaps && !texture.renderTarget);
}

void GpuResources::Bind(TextureUnit unit, GLuint texture, Reading reading, bool repeat,
                        bool mipmaps) {
  const int limit = reading == Reading::World && mipmaps ? quality.textureLimit : 0;
  std::unique_ptr<GlName>& sampler = samplers[{reading, repeat, mipmaps, limit}];
  if (!sampler) {
    sampler = std::make_unique<GlName>(GlName::kSampler);
    const auto set = [&](GLenum name, GLint value) { glSamplerParameteri(*sampler, name, value); };
    const GLint filter = reading == Reading::Exact ? GL_NEAREST : GL_LINEAR;
    const GLint mipFilter = software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    set(GL_TEXTURE_MAG_FILTER, filter);
    set(GL_TEXTURE_MIN_FILTER, mipmaps ? mipFilter : filter);
    set(GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    set(GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (limit > 0) set(GL_TEXTURE_MIN_LOD, limit);
    if (reading == Reading::Shadow) set(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    if (mipmaps && !software && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
      set(GL_TEXTURE_MAX_ANISOTROPY_EXT, 8);
    }
  }
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindSampler(unit, *sampler);
}

void GpuResources::DrawScreen() {
  glDisable(GL_CULL_FACE);
  glBindVertexArray(noVertices);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  Count(1);
}

}  // namespace coachline
