/*
 * Holds the preferences in one shared store, filled from the data folder on first use and written
 * back as JSON. Getters and setters go through Loaded(), so the data folder has to be set before
 * the first of them runs. Setters only mark the store dirty; Save or FlushIfDirty brings the
 * changes to disk. A file that cannot be read or parsed is moved aside, and if that fails too,
 * saving is blocked.
 */
#include "engine/platform/preferences.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/platform/log.h"

namespace engine {

namespace {

struct Store {
  Preferences::Entries entries;
  bool loaded = false;
  bool dirty = false;
  // A damaged file that could not be moved aside is not written over.
  bool blocked = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

Store& Loaded() {
  Store& store = TheStore();
  if (store.loaded) return store;
  store = Store{};
  // Set before the file is read, so a missing or damaged file is not tried again until Reload.
  store.loaded = true;
  const auto path = DataPath(Preferences::kFileName);
  if (!Exists(path)) return store;
  std::string error;
  const auto bytes = ReadFile(path, &error);
  std::optional<Preferences::Entries> entries;
  if (bytes)
    entries =
        Preferences::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (entries) {
    store.entries = std::move(*entries);
    return store;
  }
  // Start empty rather than refuse to start; the damaged file is kept aside.
  const auto moved = MoveAside(path);
  if (moved.ok()) {
    Log("error preferences damaged, moved to {}", moved.moved_to.filename().string());
  } else {
    store.blocked = true;
    Log("error preferences damaged and kept: {}", moved.error);
  }
  return store;
}

void Changed(Store& store) { store.dirty = true; }

}  // namespace

bool Preferences::HasKey(std::string_view key) { return Loaded().entries.contains(key); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const auto& entries = Loaded().entries;
  const auto it = entries.find(key);
  if (it == entries.end()) return std::string(fallback);
  // Nothing is converted: a key holding the integer 5 yields the fallback here, as a text does in
  // GetInt.
  if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
  return std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const auto& entries = Loaded().entries;
  const auto it = entries.find(key);
  if (it == entries.end()) return fallback;
  if (const auto* number = std::get_if<int>(&it->second)) return *number;
  return fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Store& store = Loaded();
  store.entries.insert_or_assign(std::string(key), Value(std::string(value)));
  Changed(store);
}

void Preferences::SetInt(std::string_view key, int value) {
  Store& store = Loaded();
  store.entries.insert_or_assign(std::string(key), Value(value));
  Changed(store);
}

void Preferences::DeleteKey(std::string_view key) {
  Store& store = Loaded();
  // Deleting an absent key leaves the store as it was and causes no write.
  if (const auto it = store.entries.find(key); it != store.entries.end()) {
    store.entries.erase(it);
    Changed(store);
  }
}

FileResult Preferences::Save() {
  Store& store = Loaded();
  if (store.blocked) return {"the damaged preferences file could not be moved aside"};
  FileResult result = WriteFileReplacing(DataPath(kFileName), Serialize(store.entries));
  if (result) {
    // After a failed write the flag stays set, so the next FlushIfDirty tries again.
    store.dirty = false;
  } else {
    Log("error preferences not saved: {}", result.error);
  }
  return result;
}

void Preferences::FlushIfDirty() {
  // Takes the store without loading it: if no preference was used, there is nothing to flush and
  // no file to read.
  Store& store = TheStore();
  if (store.loaded && store.dirty && !store.blocked) Save();
}

bool Preferences::dirty() { return TheStore().dirty; }

// Unsaved changes are dropped, the block is lifted, and the next access reads the file afresh.
void Preferences::Reload() { TheStore() = Store{}; }

std::optional<Preferences::Entries> Preferences::Parse(std::string_view text) {
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, malformed text parses to a discarded value, which is no object either, so
  // this test covers both cases.
  if (!json.is_object()) return std::nullopt;
  Entries entries;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      entries.emplace(key, value.get<std::string>());
    } else if (value.is_number_integer()) {
      // An integer that does not fit was not written by the game.
      const bool fits = value.is_number_unsigned()
                            ? value.get<unsigned long long>() <= std::numeric_limits<int>::max()
                            : value.get<long long>() >= std::numeric_limits<int>::min() &&
                                  value.get<long long>() <= std::numeric_limits<int>::max();
      // Unsigned values are compared as unsigned: 3000000000 exceeds 2147483647 and rejects the
      // file, while -5 takes the signed branch and fits.
      if (!fits) return std::nullopt;
      entries.emplace(key, value.get<int>());
    } else {
      // A single value of another kind, such as true or 1.5, rejects the whole file.
      return std::nullopt;
    }
  }
  return entries;
}

std::string Preferences::Serialize(const Entries& entries) {
  // Starting from an object makes an empty store come out as {}, which Parse accepts; a default
  // value would be written as null and count as damaged.
  nlohmann::json json = nlohmann::json::object();
  for (const auto& entry : entries) {
    std::visit([&](const auto& v) { json[entry.first] = v; }, entry.second);
  }
  // Invalid UTF-8 in a value is replaced rather than throwing half-way through a save.
  return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace engine
