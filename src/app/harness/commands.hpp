#pragma once

#include <string>
#include <string_view>

namespace isles::app {

class Harness;

// The text commands of the playtest program, which docs/playtest.md lists.
class Commands {
 public:
  explicit Commands(Harness& game) : game_(game) {}

  // Carries out one line and returns one line of JSON. A bad line gets an error and does nothing.
  std::string Answer(std::string_view line);
  bool has_quit() const { return has_quit_; }

 private:
  Harness& game_;
  bool has_quit_ = false;
};

}  // namespace isles::app
