/*
 * Replaces files through a synced temporary and a rename, reads them back whole, and decides which
 * folder holds the user's data. Both Write overloads and Copy end in the byte-vector Write. The
 * folder is process-wide state behind a mutex: Resolve fills it from the environment unless it is
 * already set, and Path turns on the read-only flag when that fails. AtomicFile::Write does not
 * look at that flag, so callers must check it themselves.
 */
#include "engine/platform/AtomicFile.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace hs {
namespace {
std::string Dir(const std::string& path) {
  // A bare file name has no parent, and its folder is then the working directory.
  auto p = std::filesystem::path(path).parent_path();
  return p.empty() ? std::string(".") : p.string();
}

bool WriteAll(int fd, const uint8_t* data, size_t n) {
  while (n > 0) {
    // write may take fewer bytes than asked, so the loop carries on from where it stopped; a
    // signal before any byte was written just means another try.
    ssize_t w = ::write(fd, data, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}
}  // namespace

bool AtomicFile::Write(const std::string& path, const std::vector<uint8_t>& bytes,
                       std::string* error) {
  static std::atomic<unsigned> counter{0};
  // The pid separates processes and the counter separates calls: process 42 saving "a" uses
  // "a.tmp42_0", then "a.tmp42_1". Staying in the target's folder keeps the rename within one
  // directory.
  std::string tmp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  auto fail = [&](const char* step) {
    // The message is built before the unlink, which could change errno.
    if (error) *error = std::string(step) + " '" + tmp + "': " + std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  };
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create");
  if (!WriteAll(fd, bytes.data(), bytes.size())) {
    ::close(fd);
    return fail("cannot write");
  }
  // Must precede the rename, or a crash could leave the final name on a file whose data never
  // reached the disk.
  if (::fsync(fd) != 0) {
    ::close(fd);
    return fail("cannot sync");
  }
  if (::close(fd) != 0) return fail("cannot close");
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot rename");
  // The rename is only durable once the folder itself is synced.
  int dfd = ::open(Dir(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Best effort: the new file is already in place, so a failure here does not fail the write.
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool AtomicFile::Write(const std::string& path, const std::string& text, std::string* error) {
  return Write(path, std::vector<uint8_t>(text.begin(), text.end()), error);
}

std::optional<std::vector<uint8_t>> AtomicFile::Read(const std::string& path, std::string* error,
                                                     size_t maxBytes) {
  return ReadRegularFile(path, error, maxBytes);
}

std::optional<std::string> AtomicFile::ReadText(const std::string& path, std::string* error,
                                                size_t maxBytes) {
  auto b = Read(path, error, maxBytes);
  if (!b) return std::nullopt;
  return std::string(b->begin(), b->end());
}

bool AtomicFile::Exists(const std::string& path) {
  struct stat st {};
  // stat follows links, so a link to a regular file counts, while a folder or dangling link does
  // not.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool AtomicFile::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool AtomicFile::Copy(const std::string& from, const std::string& to, std::string* error) {
  std::string why;
  auto b = Read(from, &why);
  // On a failed read nothing is written, so `to` keeps its old content.
  if (!b) {
    if (error) *error = "cannot read " + why;
    return false;
  }
  return Write(to, *b, error);
}

namespace {
std::mutex gFolderMutex;
std::string gFolder;
std::atomic<bool> gReadOnly{false};

// The platform's per-user folder, from $XDG_DATA_HOME or $HOME. Both must be
// absolute: a relative one would follow the working directory, and without
// either there is no folder that belongs to this user alone.
bool DefaultFolder(std::string* out, std::string* why) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // A relative XDG_DATA_HOME is refused even if HOME is good; an empty one counts as unset.
  if (xdg && *xdg && xdg[0] != '/') {
    *why = std::string("XDG_DATA_HOME is a relative path (") + xdg +
           "); set it to an absolute one or pass --data-dir DIR";
    return false;
  }
  if (!(xdg && *xdg) && !(home && home[0] == '/')) {
    *why = home && *home ? std::string("HOME is a relative path (") + home +
                               "); set it to an absolute one or pass --data-dir DIR"
                         : "HOME is not set, so there is no user data folder; pass --data-dir DIR";
    return false;
  }
  char* p = SDL_GetPrefPath("Headscratch", "headscratch");
  if (!p) {
    *why = std::string("no user data folder (") + SDL_GetError() + "); pass --data-dir DIR";
    return false;
  }
  *out = p;
  // SDL allocated the string, so SDL must free it, after the copy above.
  SDL_free(p);
  return true;
}
}  // namespace

bool DataFolder::Resolve(std::string* why) {
  std::lock_guard lock(gFolderMutex);
  // The first folder found is kept; later changes to the environment have no effect.
  if (!gFolder.empty()) return true;
  std::string folder, problem;
  if (!DefaultFolder(&folder, &problem)) {
    if (why) *why = problem;
    return false;
  }
  // File() simply appends the name, so without the slash "/data" and "a" would give "/dataa".
  if (folder.back() != '/') folder += '/';
  gFolder = folder;
  return true;
}

const std::string& DataFolder::Path() {
  std::string why;
  if (!Resolve(&why)) {
    // Nowhere safe to write: keep what we have in memory only.
    static std::once_flag once;
    // Every File() call comes through here, so the error is logged once rather than each time.
    std::call_once(once, [&] { Log::Error("No data folder: " + why + "; nothing will be saved"); });
    gReadOnly = true;
  }
  // Taken only after Resolve has released it, because a std::mutex cannot be locked twice by one
  // thread.
  std::lock_guard lock(gFolderMutex);
  return gFolder;
}

bool DataFolder::Set(const std::string& path, std::string* why) {
  std::lock_guard lock(gFolderMutex);
  gFolder = path;
  // An empty path clears the folder, so the next Path() resolves it from the environment again.
  if (gFolder.empty()) return true;
  if (gFolder.back() != '/') gFolder += '/';
  std::error_code ec;
  // A missing path is fine and gets created below; anything else that is not a folder is refused.
  auto type = std::filesystem::status(path, ec).type();
  std::string problem;
  if (type != std::filesystem::file_type::not_found &&
      type != std::filesystem::file_type::directory)
    problem = path + " is not a folder";
  else if (std::filesystem::create_directories(gFolder, ec); ec)
    problem = "cannot use " + gFolder + " as the data folder: " + ec.message();
  if (!problem.empty()) {
    Log::Error(problem);
    if (why) *why = problem;
    return false;
  }
  return true;
}

bool DataFolder::ReadOnly() { return gReadOnly; }
void DataFolder::ReadOnly(bool on) { gReadOnly = on; }

}  // namespace hs
