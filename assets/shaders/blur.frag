// Nine texels of a bell curve along u_step, in five filtered reads.
uniform sampler2D u_main_texture;
uniform vec4 u_step;
in vec2 v_uv;
out vec4 o_color;

vec4 Pair(float texels) {
  vec2 offset = u_step.xy * texels;
  return texture(u_main_texture, v_uv + offset) + texture(u_main_texture, v_uv - offset);
}

void main() {
  o_color = texture(u_main_texture, v_uv) * 0.2270 + Pair(1.3846) * 0.3162 + Pair(3.2308) * 0.0703;
}
