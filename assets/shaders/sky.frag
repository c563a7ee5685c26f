uniform sampler2D u_main_texture;
in vec3 v_color;
in vec2 v_uv;
out vec4 o_color;

void main() {
  vec4 cloud = texture(u_main_texture, v_uv);
  o_color = vec4(v_color * (1.0 - cloud.a) + cloud.rgb, 1.0);
}
