// A dome at the far plane: the gradient is per vertex, the clouds are a panorama.
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec2 a_uv;
layout(location = 6) in mat3x4 a_placement;

out vec3 v_color;
out vec2 v_uv;

const vec3 kLowSky = vec3(0.47, 0.78, 0.99);
const vec3 kHighSky = vec3(0.17, 0.50, 0.93);
const vec3 kSunGlow = vec3(1.0, 0.96, 0.82);
const float kTurnsPerSecond = 0.0005;

void main() {
  vec4 clip = u_view_projection * vec4(vec4(a_position, 1.0) * a_placement, 1.0);
  gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);

  vec3 direction = normalize(a_position);
  vec3 color = mix(kHazeColor + 0.06, kLowSky, smoothstep(-0.02, 0.15, direction.y));
  color = mix(color, kHighSky, smoothstep(0.06, 0.62, direction.y));
  float sunward = max(dot(direction, kToSun), 0.0);
  v_color = mix(color, kSunGlow, 0.16 * sunward * sunward + 0.8 * pow(sunward, 40.0));
  v_uv = a_uv + vec2(u_time * kTurnsPerSecond, 0.0);
}
