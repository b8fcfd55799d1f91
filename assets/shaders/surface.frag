// Every surface of the world. ScenePass compiles one variant for each mix of features in use.
uniform vec4 material[6];
#define COVERS material[2].z
#define GLOW_STRENGTH material[3].x
#define GLOW_THRESHOLD material[3].y
#define GLOSS material[4].x
#define REFLECTION material[4].y
#define METAL material[4].z
#define OVERLAY_TINT material[5]

uniform sampler2D mainUnit;
uniform sampler2D secondUnit;
uniform sampler2DShadow thirdUnit;

#if defined(ONE_LAMP)
#define LAMPS 1
#elif defined(MANY_LAMPS)
#define LAMPS 4
#endif
#if defined(LAMPS) || defined(SHINY)
in vec3 worldPosition;
in vec3 worldNormal;
#endif
#if defined(LAMPS) || defined(SHINY) || defined(GLOW)
in vec3 ownColor;
#endif
#ifdef SHADOWED
in vec3 shadowPosition;
in vec3 shadedColor;
#endif
in vec4 litColor;
in vec2 texturePosition;
in float haze;
out vec4 result;

#ifdef SOFTWARE
const float kSharpening = -0.8;  // Stands in for anisotropic filtering.
#else
const float kSharpening = 0.0;
#endif

#ifdef SHADOWED
float sunlight() {
#ifdef SOFTWARE
  float sun = texture(thirdUnit, shadowPosition);
#else
  vec3 d = vec3(0.7, 0.3, 0.0) * view.light.w;
  vec3 e = vec3(-d.y, d.x, 0.0);
  float sun = 0.25 * (texture(thirdUnit, shadowPosition + d) + texture(thirdUnit, shadowPosition - d) +
                      texture(thirdUnit, shadowPosition + e) + texture(thirdUnit, shadowPosition - e));
#endif
  vec3 fromCentre = abs(shadowPosition - 0.5);
  return max(sun, saturate(max(max(fromCentre.x, fromCentre.y), fromCentre.z) * 14.0 - 6.0));
}
#endif

#ifdef LAMPS
uniform vec4 lamps[3 * LAMPS];

vec3 lampLight() {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < 3 * LAMPS; i += 3) {
    vec3 away = worldPosition - lamps[i].xyz;
    float squared = dot(away, away);
    away *= inversesqrt(squared + 1e-4);
    float reach = saturate(1.0 - squared * lamps[i].w);
    float cone = saturate(dot(away, lamps[i + 1].xyz) + lamps[i + 1].w);
    // Generous at grazing angles, or head lights would barely show on a level road.
    float facing = saturate(0.45 - dot(away, worldNormal) * 0.8);
    sum += lamps[i + 2].rgb * (reach * reach * cone * cone * facing);
  }
  return sum;
}
#endif

#ifdef SHINY
// What a mirror would show: sky above an uneven skyline, or a studio's strip lamps.
vec3 surroundings(vec3 ray, float sharpness) {
  float skyline = 0.03 + 0.16 * abs(fract(ray.x * 1.3 + ray.z * 0.9) - 0.5);
  float above = saturate((ray.y - skyline) * sharpness + 0.5);
  float strip = saturate((0.13 - abs(fract(ray.y * 1.6 + 0.1) - 0.5)) * sharpness + 0.5);
  vec3 sky = skyGradient(ray.y) + strip * view.zenith.w * 0.7;
  return mix(view.horizon.rgb * vec3(0.40, 0.39, 0.36) * (1.0 + 0.5 * ray.y), sky, above);
}
#endif

void main() {
  vec4 texel = vec4(1.0);
#ifdef TEXTURED
  texel = texture(mainUnit, texturePosition, kSharpening);
#endif
#ifdef CUTOUT
  if (texel.a < 0.5) discard;
  texel /= texel.a;
#endif

#ifndef DEPTH_ONLY
  float sun = 1.0;
  vec3 color = litColor.rgb;
#ifdef SHADOWED
  sun = sunlight();
  color = mix(shadedColor, color, sun);
#endif
  float alpha = 1.0;
#ifdef BLENDED
  alpha = litColor.a * texel.a;
  texel.rgb *= litColor.a;
#endif

#ifdef SHINY
  vec3 paint = ownColor * texel.rgb;
#ifdef OVERLAY
  vec4 overlay = texture(secondUnit, texturePosition, kSharpening) * OVERLAY_TINT.a;
  paint = paint * (1.0 - overlay.a) + overlay.rgb * OVERLAY_TINT.rgb;
#endif
#ifdef LAMPS
  color = sqrt(color * color + lampLight());
#endif
  vec3 n = normalize(worldNormal);
  vec3 sight = normalize(worldPosition - view.eye.xyz);
  vec3 ray = reflect(sight, n);
  vec3 mirrored = surroundings(ray, 2.0 + 22.0 * REFLECTION * REFLECTION);
  float grazing = 1.0 - abs(dot(sight, n));
  grazing *= grazing;
  float tightness = 6.0 + 260.0 * GLOSS * GLOSS * GLOSS;
  float toSun = max(dot(ray, view.towardsLight.xyz), 0.0);
  float glint = toSun / (tightness - tightness * toSun + toSun);
  vec3 highlight = view.light.rgb * (glint * glint * GLOSS * sun);
#ifdef GLASS
  float coat = REFLECTION * (0.20 + 0.62 * grazing);
  color = paint * color * (1.0 - coat) + mirrored * coat + highlight;
  alpha += (1.0 - alpha) * coat;
#else
  float coat = REFLECTION * (0.07 + 0.50 * grazing * grazing);
  color = paint * mix(color, color * 0.35 + mirrored * 0.85, METAL);
  color = sqrt(mix(color * color, mirrored * mirrored * alpha, coat) +
               highlight * mix(vec3(1.0), paint * 1.5, METAL * 0.6) * alpha);
#endif
#else
#ifdef LAMPS
  color = sqrt(color * color + ownColor * ownColor * lampLight());
#endif
  color *= texel.rgb;
#endif

#ifdef GLOW
  vec3 glow = ownColor * texel.rgb;
  glow *= GLOW_STRENGTH * saturate((max(glow.r, max(glow.g, glow.b)) - GLOW_THRESHOLD) * 12.0);
  color = sqrt(color * color + glow * glow);
#endif
#ifdef LIT
  color = toneMap(color);
#endif

  float far = saturate(haze);
  float fog = far * mix(far * (0.25 + 0.75 * far), 2.0 - far, view.weather.x * 0.8);
#ifdef BLENDED
  alpha *= COVERS;
#endif
  result = vec4(mix(color, view.horizon.rgb * alpha, fog), alpha);
#endif
}
