// Smooths jagged edges in three reads a pixel, by blurring along them and never across.
uniform sampler2D u_main_texture;
uniform vec4 u_step;  // one pixel
in vec2 v_uv;
out vec4 o_color;

const vec3 kBrightness = vec3(0.45, 0.4, 0.15);

void main() {
  // Pixels are shaded two by two. Each looks away from the other three, so their differences give
  // the slope of the brightness over four by four.
  vec2 outward = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
  float brightness = dot(texture(u_main_texture, v_uv + outward * u_step.xy).rgb, kBrightness);
  vec2 along = vec2(-dFdy(brightness), dFdx(brightness));
  vec2 steepness = abs(along);
  // The nearer an edge is to level or upright, the longer its steps, and the farther the reach.
  float longer = max(steepness.x, steepness.y);
  float shorter = min(steepness.x, steepness.y);
  vec2 reach = along / (0.75 * longer + 1.7 * shorter + 0.05) * u_step.xy;
  o_color = 0.5 * (texture(u_main_texture, v_uv + reach) + texture(u_main_texture, v_uv - reach));
}
