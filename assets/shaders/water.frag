uniform sampler2D u_main_texture;  // r: a net of light, g: slow swell, b: glints
uniform sampler2D u_shore_map;     // r: depth, g: distance from the shore
in vec4 v_place;
in vec3 v_view;
#ifdef CAPTURED_DEPTH
uniform highp sampler2D u_camera_depth_texture;
in vec3 v_clip;
#endif
out vec4 o_color;

const vec3 kLagoon = vec3(0.26, 0.93, 0.90);
const vec3 kShallows = vec3(0.05, 0.75, 0.82);
const vec3 kDeep = vec3(0.04, 0.43, 0.77);
const vec3 kMirroredSky = vec3(0.55, 0.82, 0.98);
const vec3 kFoam = vec3(0.98, 1.0, 1.0);

float Ramp(float from, float to, float value) {
  return clamp((value - from) * (1.0 / (to - from)), 0.0, 1.0);
}

// A collar that laps at the shore, and lines that roll in toward it and break up further out.
float Foam(float metres, float swell, float net) {
  float lap = abs(fract(u_time * 0.19) - 0.5) * 2.0;
  float collar = Ramp(0.0, 0.1, 0.02 + 0.3 * lap + 0.45 * swell + 0.3 * net - metres);
  float crest = abs(fract(metres * 0.42 + u_time * 0.19 + swell * 0.7) - 0.5);
  float width = 0.09 - 0.028 * metres + 0.14 * (swell - 0.4) + 0.05 * net;
  return max(collar, 0.8 * Ramp(0.0, 0.04, width - crest));
}

void main() {
  vec2 shore = texture(u_shore_map, v_place.zw).rg;
  float depth = shore.r * SHORE_DEPTH;
  float metres = shore.g * (SHORE_INLAND + SHORE_REACH) - SHORE_INLAND;
  vec3 slow = texture(u_main_texture, v_place.xy * 0.019 + u_time * vec2(0.006, 0.004)).rgb;
  vec3 fine = texture(u_main_texture,
                      v_place.xy * 0.055 + slow.g * 0.075 - u_time * vec2(0.009, 0.002)).rgb;

  float deep = Ramp(1.3, 4.9, depth) * (0.6 + 0.4 * shore.g);
  vec3 color = mix(mix(kLagoon, kShallows, Ramp(0.0, 1.5, depth)), kDeep, deep);
  float wave = 0.7 * slow.g + 0.8 * fine.g - 0.75;
  float lit_slopes = (Ramp(0.03, 0.06, wave) + Ramp(0.2, 0.23, wave)) * v_view.y;
  color += vec3(0.05, 0.11, 0.08) * (0.8 * wave + 0.3 * lit_slopes);
  color += vec3(0.30, 0.24, 0.17) * (fine.r * v_view.y * (0.25 + slow.g) * (1.0 - 0.62 * deep));
  float cover = 0.42 + 0.40 * Ramp(0.0, 1.2, depth) + 0.18 * Ramp(1.2, 3.4, depth);
  float foam = Foam(metres, slow.g, fine.r);

#ifdef CAPTURED_DEPTH
  // A swimmer shows through the water, with foam where the body breaks the surface.
  float captured = texture(u_camera_depth_texture, v_clip.xy / v_clip.z * 0.5 + 0.5).r;
  float below = u_depth_to_distance.y / (u_depth_to_distance.x - captured) - v_clip.z;
  float body = Ramp(2.6, 0.4, below) * step(-0.1, below);
  color = mix(color, kShallows, body * 0.7);
  cover = min(cover, 1.0 - 0.55 * body);
  foam = max(foam, body * Ramp(0.16, 0.08, below));
#endif

  color = mix(color, kMirroredSky, v_view.x);
  float glint = Ramp(0.16, 0.34, fine.b * (slow.r + 0.1 * lit_slopes) * v_view.z);
  o_color = mix(vec4(color, 1.0) * cover, vec4(kFoam, 1.0), max(foam, glint));
}
