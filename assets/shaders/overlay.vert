layout(location = 0) in vec4 positionAndUv;  // Pixels from the top left.
layout(location = 1) in vec4 color;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;

void main() {
  uv = positionAndUv.zw;
  tint = vec4(color.rgb * color.a, color.a);
  gl_Position = vec4((positionAndUv.xy / screenSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
}
