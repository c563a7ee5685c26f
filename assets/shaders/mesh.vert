// Variants: SCENERY, FOLIAGE, FLOW, CHARACTER, UNLIT or DEPTH; TEXTURED; INFLUENCES (0, 2 or 4 bones).
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;

uniform vec4 u_color;

invariant gl_Position;
out vec4 v_color;
#ifdef TEXTURED
out vec2 v_uv;
out vec3 v_added;
#endif

// A placement is the three rows of a matrix, so a point multiplies it from the left.
#if INFLUENCES > 0
layout(location = 4) in vec4 a_joints;
layout(location = 5) in vec4 a_weights;
uniform mat3x4 u_bones[MAX_BONES];

mat3x4 Placement() {
  mat3x4 blend = u_bones[int(a_joints.x)] * a_weights.x + u_bones[int(a_joints.y)] * a_weights.y;
#if INFLUENCES > 2
  blend += u_bones[int(a_joints.z)] * a_weights.z + u_bones[int(a_joints.w)] * a_weights.w;
#endif
  return blend;
}
#else
layout(location = 6) in mat3x4 a_placement;

mat3x4 Placement() { return a_placement; }
#endif

const vec3 kSunLight = vec3(0.84, 0.69, 0.42);
const vec3 kSkyLight = vec3(0.41, 0.51, 0.68);
const vec3 kBounceLight = vec3(0.44, 0.37, 0.33);
const vec3 kRimLight = vec3(1.0, 0.95, 0.82);

// Leans with the wind, the more the higher above the plant's foot.
vec3 Sway(vec3 point, vec3 foot) {
  float height = clamp(point.y - foot.y, 0.0, 7.0);
  float gust = sin(u_time * 1.3 + point.x * 0.21 + point.z * 0.17);
  float flutter = sin(u_time * 3.1 + point.x * 1.3 + point.z * 1.7);
  return vec3(gust, flutter * 0.35, gust * 0.5 + flutter * 0.25) * 0.055 * sqrt(height);
}

vec3 Light(vec3 normal, vec3 to_eye) {
  vec3 fill = mix(kBounceLight, kSkyLight, normal.y * 0.5 + 0.5);
  float facing = dot(normal, kToSun);
#if defined(UNLIT)
  return vec3(1.0);
#elif defined(CHARACTER)
  // Some light comes from the viewer, so that a face reads against the sun too.
  float front = max(dot(normal, to_eye), 0.0);
  return fill * 0.95 + kSunLight * 0.66 * smoothstep(-0.25, 0.7, facing) +
         vec3(0.38, 0.35, 0.32) * front;
#elif defined(FOLIAGE)
  return fill + kSunLight * max(facing * 0.75 + 0.2, -0.3 * facing);
#else
  return fill + kSunLight * max(facing * 0.9 + 0.07, 0.0);
#endif
}

float Rim(vec3 normal, vec3 to_eye) {
#ifdef CHARACTER
  float edge = 1.0 - clamp(dot(normal, to_eye), 0.0, 1.0);
  return edge * edge * edge * (0.22 + 0.2 * normal.y);
#else
  return 0.0;
#endif
}

void main() {
  mat3x4 placement = Placement();
  vec3 point = vec4(a_position, 1.0) * placement;
#ifdef FOLIAGE
  point += Sway(point, vec3(placement[0].w, placement[1].w, placement[2].w));
#endif
  gl_Position = u_view_projection * vec4(point, 1.0);

  vec3 normal = normalize(vec4(a_normal, 0.0) * placement);
  float range = distance(u_eye, point);
  vec3 to_eye = (u_eye - point) / range;
  vec4 albedo = a_color * u_color;
  float haze = Haze(range);
  vec3 lit = ToSrgb(albedo.rgb * Light(normal, to_eye)) * (1.0 - haze);
  vec3 added = kHazeColor * haze + kRimLight * Rim(normal, to_eye);
#ifdef TEXTURED
  v_uv = a_uv;
#ifdef FLOW
  v_uv.y -= fract(u_time * 0.9);
#endif
  v_added = added * albedo.a;
  v_color = vec4(lit, 1.0) * albedo.a;
#else
  v_color = vec4(lit + added, 1.0) * albedo.a;
#endif
}
