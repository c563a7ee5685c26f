#pragma once

#include <optional>
#include <string>

#include "game/save/records.hpp"

namespace isles {

// The compact JSON text of one of the four records.
template <typename Record>
std::string SerializeRecord(const Record& record);

// Nothing when the text is not a JSON object or a member has the wrong type. A missing member
// leaves its field at zero.
template <typename Record>
std::optional<Record> ParseRecord(const std::string& text);

}  // namespace isles
