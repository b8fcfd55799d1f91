// Precedes every shader. Colours are as displayed, and the display's gamma is taken as 2: squaring
// a colour makes it linear light, and the square root of light multiplies a colour directly.
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;

// Mirrors ViewUniforms, which says what each w holds.
layout(std140) uniform View {
  mat4 viewProjection;
  mat4 screenToRay;
  mat4 worldToShadow;
  vec4 eye;
  vec4 forward;
  vec4 towardsLight;
  vec4 light;
  vec4 ambientAbove;
  vec4 ambientBelow;
  vec4 zenith;
  vec4 horizon;
  vec4 glare;
  vec4 cloudLit;
  vec4 cloudShade;
  vec4 weather;
} view;

#define saturate(x) clamp(x, 0.0, 1.0)

const vec3 kLuma = vec3(0.30, 0.59, 0.11);

// Leaves all but the highlights alone, and rolls those off to reach white at 1.25.
vec3 toneMap(vec3 color) {
  color = min(color, 1.25);
  vec3 over = max(color - 0.75, 0.0);
  return color - over * over;
}

// The clear sky at a height of 0..1 above the horizon.
vec3 skyGradient(float height) {
  float low = 1.0 - saturate(height);
  low *= low;
  return mix(view.zenith.rgb, view.horizon.rgb, low * low);
}
