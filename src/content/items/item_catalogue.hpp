#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.hpp"
#include "game/items/item.hpp"

namespace isles {

class World;

// The system that holds every item of data/items.json, by id. The faces of the shop's bundles are
// cosmetics that select no look.
class ItemCatalogue {
 public:
  explicit ItemCatalogue(World& world);

  // Throws a `LoadError` when there is no such item of that kind.
  template <typename Kind = ItemBase_SO>
  const Kind& Get(std::string_view id) const {
    const auto* item = dynamic_cast<const Kind*>(Find(id));
    if (item == nullptr) Missing(id);
    return *item;
  }
  // The one that a field of another data file names; the fault names that field.
  template <typename Kind = ItemBase_SO>
  const Kind& NamedBy(const DataNode& field) const {
    const auto* item = dynamic_cast<const Kind*>(Find(field.As<std::string>()));
    if (item == nullptr) field.Expected("the id of a fitting item");
    return *item;
  }
  const ItemBase_SO* Find(std::string_view id) const;

  const ItemEmptySlot& blank() const { return blank_; }

 private:
  [[noreturn]] static void Missing(std::string_view id);

  template <typename Kind>
  Kind& Make();
  void Register(ItemBase_SO& item, const std::string& id, const DataNode& data);
  void AddAccessory(const std::string& id, const DataNode& data);
  void AddCosmetic(const std::string& id, const DataNode& data);

  std::vector<std::unique_ptr<ItemBase_SO>> owned_;
  std::map<std::string, const ItemBase_SO*, std::less<>> items_;
  ItemEmptySlot blank_;
};

}  // namespace isles
