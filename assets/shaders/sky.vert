// The sky lies at the far plane, so that it is shaded only where nothing else was drawn.
#ifdef HILLS
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
#endif
out vec3 ray;

void main() {
#ifdef HILLS
  ray = vec3(uv.x, 0.0, 0.0);
  gl_Position = (view.viewProjection * vec4(position, 0.0)).xyww;
  gl_Position.z *= 0.9999999;
#else
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  ray = mat3(view.screenToRay) * vec3(corner, 1.0);
  gl_Position = vec4(corner, 1.0, 1.0);
#endif
}
