/*
 * Carries the choices from the command line to the code that builds and draws the scene. The
 * initial values are the defaults, and some stand for "work it out".
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"

namespace isles::preview {

using Triple = std::array<float, 3>;

// What to show; main.cpp describes each option.
struct Options {
  std::vector<std::string> models;
  std::string output = "preview.png";
  std::vector<std::string> hidden;
  std::vector<std::string> shown;
  std::vector<std::string> held;
  std::vector<std::string> effects;
  std::string clip_file;
  std::string clip;
  Triple at{};
  float turn = 0.0F;
  float spacing = 0.0F;
  Triple travel{};
  std::vector<float> eye;
  std::vector<float> target;
  float yaw = 200.0F;
  float pitch = 15.0F;
  // Zero lets Stage choose a distance that fits the subject.
  float distance = 0.0F;
  float field_of_view = 50.0F;
  std::vector<int> size;  // width and height, or empty for the default
  int frames = 1;
  int columns = 6;
  float start = 0.0F;
  // Zero or less means the stage's natural length.
  float seconds = 0.0F;
  bool sea = false;
  bool no_sky = false;
  bool blur = false;
  AntiAliasing anti_aliasing = AntiAliasing::kMultisample;
  int timed_frames = 0;
};

}  // namespace isles::preview
