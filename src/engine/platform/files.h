#pragma once
// The game's files: one data folder per user, and writes that replace a file
// whole, so that a crash or a full disk leaves either the old file or the new
// one, never a mix. Every system call is checked and every failure is reported.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

// Set once by the application (the per-user folder, or the one given on the
// command line); tests point it at a temporary folder. Creates the folder.
void SetDataFolder(const std::filesystem::path& folder);
const std::filesystem::path& DataFolder();
// A file of that name in the data folder.
std::filesystem::path DataPath(std::string_view name);

// The result of a file operation: empty error on success.
struct FileResult {
  std::string error;
  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

// The whole file, or none when it is missing or cannot be read (then `error` says why).
std::optional<Bytes> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);

// Writes a sibling file, syncs it, renames it over `path` and syncs the folder.
// Until the rename the old file is untouched; a failure before it removes the sibling.
FileResult WriteFileReplacing(const std::filesystem::path& path, std::span<const uint8_t> bytes);
FileResult WriteFileReplacing(const std::filesystem::path& path, std::string_view text);

struct MoveResult {
  std::filesystem::path moved_to;  // empty on failure
  std::string error;
  bool ok() const { return error.empty(); }
};
// Renames a damaged file to its name + ".bad", or ".bad2", ".bad3" ... when
// that is taken, so that nothing is lost and the name is free again.
MoveResult MoveAside(const std::filesystem::path& path);

bool Exists(const std::filesystem::path& path);
// True when the file is gone afterwards (also when it was never there).
bool Remove(const std::filesystem::path& path);

// The steps at which a test can make file operations fail.
enum class FileStep { Read, Open, Write, Sync, Close, Rename, SyncFolder, MoveAside };
std::string_view FileStepName(FileStep step);

// While it lives, every operation fails at `step` as if the system call had
// failed there (a failed write has written half its bytes, like a full disk).
class ScopedFileFault {
 public:
  explicit ScopedFileFault(FileStep step);
  ScopedFileFault(const ScopedFileFault&) = delete;
  ScopedFileFault& operator=(const ScopedFileFault&) = delete;
  ~ScopedFileFault();

 private:
  std::optional<FileStep> previous_;
};

}  // namespace engine
