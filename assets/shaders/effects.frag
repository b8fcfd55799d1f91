// A camera's picture on its way to the screen. With no feature defined it is a plain copy.
uniform sampler2D mainUnit;    // The picture.
uniform sampler2D secondUnit;  // Its blurred copy.
uniform sampler2D thirdUnit;   // Its creases.
uniform vec2 pixel;
uniform vec3 amounts;  // Blur, motion blur, occlusion.
uniform vec3 grade;    // Saturation, contrast, vignette.
uniform vec3 tint;
in vec2 uv;
out vec4 result;

vec4 at(vec2 position) { return texture(mainUnit, position); }

#ifdef SMOOTH_EDGES
// Blends along an edge, never across it. The slope comes from the neighbouring pixels' own reads.
vec4 smoothed() {
  // The picture is the screen's size, so its own pixel needs no filtering.
  ivec2 here = ivec2(gl_FragCoord.xy);
  vec4 centre = texelFetch(mainUnit, here, 0);
  // With the diagonal neighbour away from the middle of its 2x2 block, the block's differences
  // span four pixels each way, so that edges between blocks are found too.
  ivec2 last = textureSize(mainUnit, 0) - 1;
  ivec2 outward = ((here & 1) << 1) - 1;
  vec4 far = texelFetch(mainUnit, clamp(here + outward, ivec2(0), last), 0);
  float luma = dot(centre.rgb + far.rgb, kLuma) * 0.5;
  vec2 along = vec2(-dFdy(luma), dFdx(luma));
  float contrast = max(abs(along.x), abs(along.y));
  float weight = saturate(contrast * 14.0 - 0.3) * 0.9;
  // Whole neighbours along the edge, the nearest of eight directions: for the short steps that
  // a smoothed pixel takes, they blend as filtered reads would, at a quarter of the reads.
  vec2 direction = along / (contrast + 1e-4);
  ivec2 stride = ivec2(sign(direction) * step(0.5, abs(direction)));
  vec4 ahead = texelFetch(mainUnit, clamp(here + stride, ivec2(0), last), 0);
  vec4 behind = texelFetch(mainUnit, clamp(here - stride, ivec2(0), last), 0);
  return centre * (1.0 - 0.7 * weight) + (ahead + behind) * (0.35 * weight);
}
#endif

void main() {
#ifdef SMOOTH_EDGES
  vec4 color = smoothed();
#else
  vec4 color = at(uv);
#endif
  vec2 fromCentre = uv - 0.5;
#ifdef MOTION_BLUR
  vec2 streak = fromCentre * (dot(fromCentre, fromCentre) * amounts.y * 0.05);
  color = 0.25 * (color + at(uv - streak) + at(uv - streak * 2.0) + at(uv - streak * 3.0));
#endif
#ifdef OCCLUSION
  color.rgb *= 1.0 - 0.5 * amounts.z * texture(thirdUnit, uv).r;
#endif
#ifdef BLUR
  color = mix(color, texture(secondUnit, uv), saturate(amounts.x * 3.0));
#endif
#ifdef GRADE
  color.rgb = mix(vec3(dot(color.rgb, kLuma)), color.rgb, grade.x);
  color.rgb = mix(vec3(0.5 * color.a), color.rgb, grade.y) * tint;
  color.rgb *= 1.0 - grade.z * saturate(dot(fromCentre, fromCentre) * 2.2 - 0.1);
#endif
  result = color;
}
