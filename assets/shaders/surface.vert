// Matt light is worked out here, for each vertex, to leave the pixels as little as possible to do.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 placement;

uniform vec4 material[6];
#define TINT material[0]
#define TILING material[1]
#define DEPTH_BIAS material[2].x
#define FOG material[2].y

#if defined(ONE_LAMP) || defined(MANY_LAMPS) || defined(SHINY)
#define PER_PIXEL
out vec3 worldPosition;
out vec3 worldNormal;
#endif
#if defined(PER_PIXEL) || defined(GLOW)
out vec3 ownColor;
#endif
#ifdef SHADOWED
out vec3 shadowPosition;
out vec3 shadedColor;
#endif
out vec4 litColor;
out vec2 texturePosition;
out float haze;

void main() {
  vec3 world = vec4(position, 1.0) * placement;
  gl_Position = view.viewProjection * vec4(world, 1.0);
  texturePosition = uv * TILING.xy + TILING.zw;

#ifndef DEPTH_ONLY
  // The same pixel, with the depth of a point that much nearer.
  float depth = dot(world - view.eye.xyz, view.forward.xyz);
  float bias = min(DEPTH_BIAS, max(0.5 * (depth - view.forward.w), 0.0));
  vec4 nearer = gl_Position - view.viewProjection * vec4(view.forward.xyz * bias, 0.0);
  if (bias > 0.0) gl_Position.z = nearer.z * gl_Position.w / nearer.w;
  haze = depth * view.horizon.w * FOG;

  vec4 own = color * TINT;
  litColor = own;
#ifdef LIT
  // Cofactors keep normals upright under uneven scales.
  vec3 a = placement[0].xyz, b = placement[1].xyz, c = placement[2].xyz;
  vec3 n = normalize(normal * mat3(cross(b, c), cross(c, a), cross(a, b)) * dot(a, cross(b, c)));
  vec3 ambient = mix(view.ambientBelow.rgb, view.ambientAbove.rgb, n.y * 0.5 + 0.5);
  float facing = dot(n, view.towardsLight.xyz);
  // Faces turned from the sun still differ from one another, which keeps their shape readable.
  ambient *= 1.0 + 0.22 * facing + 0.08 * (abs(n.z) - abs(n.x));
  vec3 lit = sqrt(ambient + view.light.rgb * max(facing, 0.0));
#ifdef SHINY
  vec3 surface = vec3(1.0);
#else
  vec3 surface = own.rgb;
#endif
  litColor.rgb = surface * lit;
#ifdef SHADOWED
  shadedColor = surface * sqrt(ambient);
  vec3 lifted = world + (n * 1.6 + view.towardsLight.xyz * 0.8) * view.towardsLight.w;
  shadowPosition = (view.worldToShadow * vec4(lifted, 1.0)).xyz;
#endif
#ifdef PER_PIXEL
  worldPosition = world;
  worldNormal = n;
#endif
#if defined(PER_PIXEL) || defined(GLOW)
  ownColor = own.rgb;
#endif
#endif
#endif
}
