uniform sampler2D mainUnit;
in vec2 uv;
in vec4 tint;
out vec4 result;

void main() {
#ifdef TEXTURED
  result = tint * texture(mainUnit, uv, -0.4);
#else
  result = tint;
#endif
}
