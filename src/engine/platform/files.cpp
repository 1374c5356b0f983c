/*
 * Reads and writes whole files through POSIX calls, turning a failed step into a message with the
 * step's name, the path and the system's reason. A write fills a sibling file, flushes and closes
 * it, renames it over the target and then flushes the folder, in that order. The steps first
 * consult one shared fault slot, which ScopedFileFault sets, so a test can make a chosen step
 * fail. The data folder is a second shared value, read by DataPath.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxAsideNames = 1000;
constexpr std::string_view kSiblingSuffix = ".new";

std::optional<FileStep>& Fault() {
  static std::optional<FileStep> fault;
  return fault;
}

// Until SetDataFolder is called, this is the working directory as it was at the first call.
fs::path& Folder() {
  static fs::path folder = fs::current_path();
  return folder;
}

// With no fault set the optional is empty, and an empty optional equals no step.
bool Faulted(FileStep step) { return Fault() == step; }

std::string Failure(FileStep step, const fs::path& path, int error_number) {
  return fmt::format("{} {} failed: {}", FileStepName(step), path.string(), std::strerror(error_number));
}

// Writes every byte, going on after short writes and interruptions.
bool WriteAll(int fd, std::span<const uint8_t> bytes, int& error_number) {
  if (Faulted(FileStep::Write)) {
    // Like a disk that fills up half-way.
    (void)!::write(fd, bytes.data(), bytes.size() / 2);
    error_number = ENOSPC;
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error_number = errno;
      return false;
    }
    // After a short write the loop resumes at the first unwritten byte: if 4096 of 10000 are
    // taken, the next call offers 5904 from offset 4096.
    done += static_cast<size_t>(n);
  }
  return true;
}

// Returns 0 or an errno value. A bare file name has an empty parent path, which here means the
// current directory.
int SyncFolder(const fs::path& folder) {
  if (Faulted(FileStep::SyncFolder)) return EIO;
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // The error number is taken before close, which may overwrite errno.
  const int result = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return result;
}

}  // namespace

void SetDataFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // The folder is taken even when it could not be created; a later write then fails at its open
  // step.
  Folder() = folder;
}

const fs::path& DataFolder() { return Folder(); }

fs::path DataPath(std::string_view name) { return Folder() / fs::path(name); }

std::optional<Bytes> ReadFile(const fs::path& path, std::string* error) {
  auto fail = [&](int error_number) -> std::optional<Bytes> {
    if (error) *error = Failure(FileStep::Read, path, error_number);
    return std::nullopt;
  };
  if (Faulted(FileStep::Read)) return fail(EIO);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(errno);
  Bytes bytes;
  uint8_t chunk[16384];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error_number = errno;
      ::close(fd);
      return fail(error_number);
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  return bytes;
}

FileResult WriteFileReplacing(const fs::path& path, std::span<const uint8_t> bytes) {
  // The sibling lies in the target's own folder, because rename cannot cross file systems.
  const fs::path sibling = path.string() + std::string(kSiblingSuffix);
  // The sibling is removed only between a successful open and the rename: before that this call
  // has not made it, and afterwards its name is gone.
  auto fail = [&](FileStep step, int error_number, bool remove_sibling) {
    if (remove_sibling) ::unlink(sibling.c_str());
    return FileResult{Failure(step, path, error_number)};
  };

  if (Faulted(FileStep::Open)) return fail(FileStep::Open, EACCES, false);
  // O_TRUNC lets a sibling left behind by an interrupted run be reused.
  const int fd = ::open(sibling.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(FileStep::Open, errno, false);

  int error_number = 0;
  if (!WriteAll(fd, bytes, error_number)) {
    ::close(fd);
    return fail(FileStep::Write, error_number, true);
  }
  // The data must be on disk before the rename; otherwise a crash could leave the final name on an
  // incomplete file.
  if (Faulted(FileStep::Sync) || ::fsync(fd) != 0) {
    error_number = Faulted(FileStep::Sync) ? EIO : errno;
    ::close(fd);
    return fail(FileStep::Sync, error_number, true);
  }
  // A close can report a deferred write error, so it is checked like the rest.
  const int closed = ::close(fd);
  if (Faulted(FileStep::Close) || closed != 0) {
    return fail(FileStep::Close, Faulted(FileStep::Close) ? EIO : errno, true);
  }
  if (Faulted(FileStep::Rename) || ::rename(sibling.c_str(), path.c_str()) != 0) {
    return fail(FileStep::Rename, Faulted(FileStep::Rename) ? EXDEV : errno, true);
  }
  // The new file is in place; without this sync the rename may not survive a crash.
  if (const int synced = SyncFolder(path.parent_path()); synced != 0) {
    // An error here does not mean the old content is still there: the rename has already happened.
    return fail(FileStep::SyncFolder, synced, false);
  }
  return {};
}

FileResult WriteFileReplacing(const fs::path& path, std::string_view text) {
  return WriteFileReplacing(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

MoveResult MoveAside(const fs::path& path) {
  if (Faulted(FileStep::MoveAside)) return {{}, Failure(FileStep::MoveAside, path, EBUSY)};
  for (int n = 1; n <= kMaxAsideNames; ++n) {
    fs::path target = path.string() + (n == 1 ? std::string(".bad") : fmt::format(".bad{}", n));
    // The check is needed because rename would silently replace an earlier file kept under that
    // name.
    if (Exists(target)) continue;
    if (::rename(path.c_str(), target.c_str()) != 0) return {{}, Failure(FileStep::MoveAside, path, errno)};
    SyncFolder(path.parent_path());
    return {std::move(target), {}};
  }
  return {{}, Failure(FileStep::MoveAside, path, EEXIST)};
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  // The link itself is examined, not what it points to, so a dangling link also counts as
  // existing.
  return fs::exists(fs::symlink_status(path, ec));
}

bool Remove(const fs::path& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  return false;
}

std::string_view FileStepName(FileStep step) {
  switch (step) {
    case FileStep::Read:
      return "read";
    case FileStep::Open:
      return "open";
    case FileStep::Write:
      return "write";
    case FileStep::Sync:
      return "fsync";
    case FileStep::Close:
      return "close";
    case FileStep::Rename:
      return "rename";
    case FileStep::SyncFolder:
      return "fsync folder";
    case FileStep::MoveAside:
      return "move aside";
  }
  return "file step";
}

// Faults nest: the inner one replaces the outer, and its destructor puts the outer back.
ScopedFileFault::ScopedFileFault(FileStep step) : previous_(Fault()) { Fault() = step; }
ScopedFileFault::~ScopedFileFault() { Fault() = previous_; }

}  // namespace engine
