uniform sampler2D u_main_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

void main() { o_color = texture(u_main_texture, v_uv) * v_color; }
