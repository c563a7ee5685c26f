/*
 * Stores texts in SQLite tables of keys and values. All SQL goes through Statement, which turns a
 * failed call into a DatabaseError by way of Fail(). Update() and Replace() share Write(), which
 * puts the whole change in one transaction.
 */
#include "engine/storage/database.hpp"

#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

namespace isles {
namespace {

// Long enough for a tool that is looking at the save to finish reading.
constexpr int kBusyMilliseconds = 1000;

}  // namespace

// One prepared statement, finalized with its scope. Only the first statement in the SQL text is
// compiled, so each command needs its own.
class Database::Statement {
 public:
  Statement(const Database& database, const std::string& sql) : database_(database) {
    Check(sqlite3_prepare_v2(database.connection_.get(), sql.c_str(), -1, &handle_, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle_); }

  // The text must outlive the statement.
  void Bind(int index, std::string_view text) {
    Check(sqlite3_bind_text(handle_, index, text.data(), static_cast<int>(text.size()),
                            SQLITE_STATIC));
  }

  // True while there is a row to read.
  bool Step() {
    const int result = sqlite3_step(handle_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) database_.Fail();
    return result == SQLITE_ROW;
  }

  std::string Text(int column) const {
    // The length is asked for after the text, because fetching the text may convert the value. A
    // NULL value reads as empty.
    const unsigned char* text = sqlite3_column_text(handle_, column);
    if (text == nullptr) return {};
    return {text, text + sqlite3_column_bytes(handle_, column)};
  }

 private:
  void Check(int result) const {
    if (result != SQLITE_OK) database_.Fail();
  }

  const Database& database_;
  sqlite3_stmt* handle_ = nullptr;
};

// sqlite3_close() refuses while a statement is still open, so no Statement may outlive its
// Database.
void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

Database::Database(std::filesystem::path path) : path_(std::move(path)) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(path_.c_str(), &connection);
  // SQLite usually hands over a connection even when opening fails. It is owned before the check,
  // so that Fail() can read its error and it still gets closed.
  connection_.reset(connection);
  if (result != SQLITE_OK) Fail();
  sqlite3_busy_timeout(connection, kBusyMilliseconds);

  Statement check(*this, "PRAGMA integrity_check(1)");
  if (check.Step() && check.Text(0) != "ok") {
    throw DatabaseError(fmt::format("{}: it fails the integrity check", path_.string()), true);
  }
}

Entries Database::Read(std::string_view table) const {
  // Selecting from a missing table would be a plain SQLite error, which Fail() would report as
  // damage.
  Statement exists(*this, "SELECT 1 FROM sqlite_master WHERE name = ?");
  exists.Bind(1, table);
  if (!exists.Step()) return {};

  Entries rows;
  // A table name cannot be bound as a parameter, so it is written into the text.
  Statement select(*this, fmt::format("SELECT key, value FROM {}", table));
  while (select.Step()) rows[select.Text(0)] = select.Text(1);
  return rows;
}

void Database::Update(std::string_view table, const Entries& rows) { Write(table, rows, false); }

void Database::Replace(std::string_view table, const Entries& rows) { Write(table, rows, true); }

void Database::Write(std::string_view table, const Entries& rows, bool drop_others) {
  // Takes the write lock at once, so a busy database fails before anything has changed. It stands
  // outside the try because there is no transaction to roll back yet.
  Execute("BEGIN IMMEDIATE");
  try {
    Execute(fmt::format("CREATE TABLE IF NOT EXISTS {}(key TEXT PRIMARY KEY, value TEXT)", table));
    // Inside the transaction, so a failure further on brings the old rows back.
    if (drop_others) Execute(fmt::format("DELETE FROM {}", table));
    for (const auto& [key, value] : rows) {
      Statement insert(*this, fmt::format("REPLACE INTO {}(key, value) VALUES(?, ?)", table));
      insert.Bind(1, key);
      insert.Bind(2, value);
      insert.Step();
    }
    Execute("COMMIT");
  } catch (const DatabaseError&) {
    // After some faults SQLite has rolled back by itself, and this one is refused.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Execute(const std::string& sql) { Statement(*this, sql).Step(); }

// The message is copied into the exception here, before the ROLLBACK in Write() can replace it. A
// full disk or a locked file gives damaged = false.
void Database::Fail() const {
  // Our statements are right, so a plain error means that the tables are not the ones we made.
  const int code = sqlite3_errcode(connection_.get());
  const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  throw DatabaseError(fmt::format("{}: {}", path_.string(), sqlite3_errmsg(connection_.get())),
                      damaged);
}

}  // namespace isles
