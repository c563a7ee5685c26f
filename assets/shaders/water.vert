// A unit disc, stretched from under the eye nearly to the far plane. Variant: CAPTURED_DEPTH.
layout(location = 0) in vec3 a_position;

uniform vec4 u_shore_area;  // xz * area.xy + area.zw is the place in the shore map

out vec4 v_place;  // metres on the sea; the place in the shore map
out vec3 v_view;   // how much sky it mirrors, how much detail shows, how brightly it glints
#ifdef CAPTURED_DEPTH
out vec3 v_clip;
#endif

void main() {
  vec3 point = vec3(u_eye.x, 0.0, u_eye.z) + a_position * u_far * 0.9;
  gl_Position = u_view_projection * vec4(point, 1.0);
  v_place = vec4(point.xz, point.xz * u_shore_area.xy + u_shore_area.zw);

  float range = distance(u_eye, point);
  vec3 to_eye = (u_eye - point) / range;
  float grazing = pow(1.0 - abs(to_eye.y), 9.0);
  float sunward = max(dot(normalize(kToSun.xz), -to_eye.xz), 0.0);
  v_view = vec3(0.17 * grazing + 0.75 * Haze(range), 1.0 / (1.0 + range * range * 0.00016),
                0.55 + 0.9 * sunward * sunward);
#ifdef CAPTURED_DEPTH
  v_clip = gl_Position.xyw;
#endif
}
