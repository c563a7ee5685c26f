layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_glow;

out vec2 v_uv;
out vec4 v_color;

void main() {
  gl_Position = u_view_projection * vec4(a_position, 1.0);
  v_uv = a_uv;
  // Premultiplied, so that covering and glowing triangles share one blend mode and one call.
  v_color = vec4(a_color.rgb, 1.0 - a_glow) * a_color.a;
}
