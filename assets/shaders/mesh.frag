in vec4 v_color;
#ifdef TEXTURED
uniform sampler2D u_main_texture;
in vec2 v_uv;
in vec3 v_added;
#endif
out vec4 o_color;

void main() {
#ifdef TEXTURED
  vec4 texel = texture(u_main_texture, v_uv);
  o_color = v_color * texel + vec4(v_added * texel.a, 0.0);
#else
  o_color = v_color;
#endif
}
