#pragma once

#include <string_view>
#include <utility>

#include "app/options.hpp"
#include "engine/core/temp_folder.hpp"

namespace isles::app {

// Options for a tool that plays by itself: unless they name a data folder, a new one that goes
// when this does, so that the user's own save is never touched.
class ScratchOptions {
 public:
  static constexpr std::string_view kNoAds = R"({"build": {"ad_disable": true}})";

  // `settings` are used unless the options name a file of them.
  explicit ScratchOptions(Options options, std::string_view settings = kNoAds)
      : options_(std::move(options)) {
    if (options_.data_dir.empty()) options_.data_dir = folder_.path() / "data";
    if (options_.config.empty()) options_.config = folder_.Write("settings.json", settings);
  }

  const Options& options() const { return options_; }

 private:
  TempFolder folder_;
  Options options_;
};

}  // namespace isles::app
