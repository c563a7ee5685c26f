#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tavrin/common/type_name.hpp"
#include "tavrin/events/builtin_kinds.hpp"
#include "tavrin/events/persistent.hpp"

namespace isles::tavrin {

// A collection of any kind.
class BaseCollection : public Persistent {
 public:
  virtual const std::type_info& Type() const = 0;
  virtual std::size_t Count() const = 0;
};

// A shared list that, if allowed, writes itself to the save file on every change. An index that is
// out of range throws.
template <typename T>
class Collection final : public BaseCollection {
 public:
  // How a collection is authored.
  struct Spec {
    std::vector<T> list;
    bool saveLoadAllow = false;
    std::string saveLoadKey;
  };

  explicit Collection(Spec spec = {}) : spec_(std::move(spec)) {}

  // Does nothing for an item that is there already; `Insert` and `Set` take duplicates.
  void Add(const T& item) {
    if (!Contains(item)) Insert(Count(), item);
  }
  void Remove(const T& item) {
    if (const int index = IndexOf(item); index >= 0) RemoveAt(index);
  }
  void Insert(std::size_t index, const T& item) {
    spec_.list.insert(Position(index, Count() + 1), item);
    SaveIfAllowed();
  }
  void RemoveAt(std::size_t index) {
    spec_.list.erase(Position(index, Count()));
    SaveIfAllowed();
  }
  void Set(std::size_t index, const T& item) {
    spec_.list.at(index) = item;
    SaveIfAllowed();
  }
  void Clear() {
    spec_.list.clear();
    SaveIfAllowed();
  }

  T operator[](std::size_t index) const { return spec_.list.at(index); }
  const std::vector<T>& List() const { return spec_.list; }
  auto begin() const { return spec_.list.begin(); }
  auto end() const { return spec_.list.end(); }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  // -1 for an absent item.
  int IndexOf(const T& item) const {
    const auto found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }
  std::string ToString() const {
    return fmt::format("Collection<{}>({})", TypeName(Type()), Count());
  }

  const std::type_info& Type() const override { return typeid(T); }
  std::size_t Count() const override { return spec_.list.size(); }

  bool SaveLoadAllow() const override { return spec_.saveLoadAllow; }
  void Save() const override { SaveEntry(spec_.saveLoadKey, spec_.list); }
  void Load() override { spec_.list = LoadEntry(spec_.saveLoadKey, std::vector<T>()); }

 private:
  auto Position(std::size_t index, std::size_t limit) const {
    if (index >= limit) throw std::out_of_range("index");
    return begin() + static_cast<std::ptrdiff_t>(index);
  }
  void SaveIfAllowed() const {
    if (SaveLoadAllow()) Save();
  }

  Spec spec_;
};

}  // namespace isles::tavrin
