#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/error.hpp"

struct sqlite3;

namespace isles {

// The rows of a table of texts, by key.
using Entries = std::map<std::string, std::string, std::less<>>;

class DatabaseError : public LoadError {
 public:
  DatabaseError(const std::string& message, bool damaged) : LoadError(message), damaged_(damaged) {}

  // True when the file's content is at fault, false when the disk or the system is.
  bool damaged() const { return damaged_; }

 private:
  bool damaged_;
};

// One SQLite file of key-value tables. Every call throws DatabaseError when it fails. Table names
// are constants of the program, never input.
class Database {
 public:
  // Opens the file, or an empty one in its place, and checks that it is sound.
  explicit Database(std::filesystem::path path);

  // A table that does not exist is empty.
  Entries Read(std::string_view table) const;

  // Adds or replaces these rows: all of them or, on failure, none.
  void Update(std::string_view table, const Entries& rows);
  // Like Update(), but these become the table's only rows.
  void Replace(std::string_view table, const Entries& rows);

 private:
  class Statement;
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  void Write(std::string_view table, const Entries& rows, bool drop_others);
  void Execute(const std::string& sql);
  [[noreturn]] void Fail() const;

  std::filesystem::path path_;
  std::unique_ptr<sqlite3, Closer> connection_;
};

}  // namespace isles
