// One direction of a Gaussian blur; each tap lands between two texels and takes both.
uniform sampler2D mainUnit;
uniform vec2 stride;
in vec2 uv;
out vec4 result;

vec4 pair(float distance) {
  return texture(mainUnit, uv + stride * distance) + texture(mainUnit, uv - stride * distance);
}

void main() {
  result = texture(mainUnit, uv) * 0.1964 + pair(1.41) * 0.2969 + pair(3.29) * 0.0945 +
           pair(5.18) * 0.0104;
}
