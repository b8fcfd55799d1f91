uniform sampler2D mainUnit;
in vec3 ray;
out vec4 result;

#ifdef STARS
float starAt(vec3 direction) {
  vec3 cell = floor(direction * 130.0);
  vec3 mixed = fract(cell * vec3(0.1031, 0.1130, 0.0973));
  mixed += dot(mixed, mixed.yzx + 33.33);
  float chance = fract((mixed.x + mixed.y) * mixed.z);
  vec3 offset = direction * 130.0 - cell - 0.5;
  return saturate(chance * 40.0 - 39.0) * saturate(1.2 - dot(offset, offset) * 11.0);
}
#endif

void main() {
#ifdef HILLS
  vec3 rock = view.zenith.rgb * vec3(0.8, 0.62, 0.48) + view.horizon.rgb * 0.22;
  result = vec4(mix(view.horizon.rgb, rock, ray.x * (1.0 - view.weather.x)), 1.0);
#else
  vec3 direction = normalize(ray);
  float height = max(direction.y, 0.0);
  float aboveHaze = saturate(height * 7.0);
  vec3 color = skyGradient(height);
#ifdef STARS
  color += starAt(direction) * view.glare.w * aboveHaze;
#endif

  float offSun = 1.0 - dot(direction, view.towardsLight.xyz);
  float disc = saturate((0.0005 - offSun) * 9000.0);
  float halo = 0.0022 / (offSun + 0.004) + 0.03 / (offSun + 0.14);
  color += view.glare.rgb * (halo * aboveHaze + disc * 2.0 * saturate(height * 60.0));

  vec2 onCeiling = direction.xz * (0.2 / (height + 0.16)) + view.cloudShade.w;
  vec2 cloud = texture(mainUnit, onCeiling).rg;
  float cover = saturate((cloud.r - 0.70 + 0.8 * view.cloudLit.w) * 7.0) * aboveHaze;
  color = mix(color, mix(view.cloudShade.rgb, view.cloudLit.rgb, cloud.g), cover * 0.94);
  result = vec4(color, 1.0);
#endif
}
