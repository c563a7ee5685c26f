// Put in front of every shader. Light and haze are worked out per vertex and leave it as sRGB, so
// that most fragment shaders only copy a colour: a software rasteriser can afford little more.
precision highp float;

layout(std140) uniform View {
  mat4 u_view_projection;
  vec3 u_eye;
  float u_time;
  vec2 u_depth_to_distance;  // distance = y / (x - depth)
  float u_far;
  float u_haze;  // 0 switches it off
};

// art/ bakes the scenery's cast shadows with the same direction.
const vec3 kToSun = vec3(-0.5004, 0.7205, -0.4803);
const vec3 kHazeColor = vec3(0.72, 0.88, 0.98);

vec3 ToSrgb(vec3 linear) {
  vec3 root2 = sqrt(linear);
  vec3 root4 = sqrt(root2);
  return max(0.585 * root2 + 0.783 * root4 - 0.368 * sqrt(root4), 0.0);
}

// Clear nearby, and never so thick that the next island is lost.
float Haze(float range) {
  float beyond = max(range - 30.0, 0.0);
  return u_haze * 0.8 * beyond / (beyond + 420.0);
}
