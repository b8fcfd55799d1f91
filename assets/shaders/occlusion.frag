// Finds creases in the depth picture: places that lie behind the line between two neighbours.
uniform sampler2D mainUnit;
uniform vec4 lens;  // The projection's x and y scales, and the near and far clip.
in vec2 uv;
out vec4 result;

const float kReachMetres = 0.5;

// One over the depth, which runs straight across any flat surface.
float nearness(vec2 at) {
  return mix(1.0 / lens.z, 1.0 / lens.w, texture(mainUnit, at).r);
}

float crease(float centre, vec2 offset) {
  float depth = 1.0 / centre - 2.0 / (nearness(uv + offset) + nearness(uv - offset));
  return saturate(depth * 4.0 - 0.15) * saturate(2.0 - depth * 3.0);
}

void main() {
  float centre = nearness(uv);
  vec2 reach = lens.xy * min(centre * 0.5 * kReachMetres, 0.02);
  float sum = crease(centre, reach * vec2(0.0, 1.0)) + crease(centre, reach * vec2(0.6, 0.3)) +
              crease(centre, reach * vec2(0.35, -0.3));
  result = vec4(sum / 3.0 * saturate(centre * 60.0 - 1.0));
}
