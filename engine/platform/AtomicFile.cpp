/*
 * Replaces, appends, rotates and removes files, and decides which folder the program keeps its
 * data in. The writing calls first ask DataFolder::MayWrite, so one read-only flag stops them for
 * paths inside that folder. A replacement goes through a temporary file and a rename, and
 * ClearLeftovers later deletes temporaries whose names IsLeftover recognises. The folder string is
 * shared under a mutex and the flag is atomic. The folder is picked on first use unless Set came
 * earlier.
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
// The folder part of a path, for opening and syncing it: "x/a.txt" gives "x", while a bare "a.txt"
// gives "." because an empty string cannot be opened.
std::string Dir(const std::string& path) {
  auto p = std::filesystem::path(path).parent_path();
  return p.empty() ? std::string(".") : p.string();
}

// write() may take fewer bytes than asked, so this loops over the rest: of 10 bytes with 4 taken,
// the next call starts at byte 4 with 6 left. A signal (EINTR) only repeats the call.
bool WriteAll(int fd, const uint8_t* data, size_t n) {
  while (n > 0) {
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
  if (!DataFolder::MayWrite(path)) {
    if (error) *error = "'" + path + "' not written: " + DataFolder::kReadOnlyReason;
    return false;
  }
  // The process id keeps two processes apart and the counter keeps two writes of one process
  // apart, so no two share a temporary. IsLeftover parses this name, so change both together.
  static std::atomic<unsigned> counter{0};
  std::string tmp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  // The message is built before the unlink, which could overwrite errno.
  auto fail = [&](const char* step) {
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
  // Syncing before the rename matters: otherwise a power loss could leave the new name pointing at
  // data that had not reached the disk.
  if (::fsync(fd) != 0) {
    ::close(fd);
    return fail("cannot sync");
  }
  if (::close(fd) != 0) return fail("cannot close");
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot rename");
  // The rename is only durable once the folder itself is synced.
  int dfd = ::open(Dir(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new file is already in place here, so failing to open or sync the folder does not turn the
  // result into false.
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

// stat follows links, so a link to a regular file counts, while a folder or a dangling link does
// not.
bool AtomicFile::Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool AtomicFile::Append(const std::string& path, const std::string& bytes, std::string* error) {
  if (!DataFolder::MayWrite(path)) {
    if (error) *error = "'" + path + "' not written: " + DataFolder::kReadOnlyReason;
    return false;
  }
  // Read and write: the torn-line check reads the last byte back. O_NONBLOCK
  // and the regular-file check: a FIFO in the log's place opens read-write at
  // once and then swallows the writes until its buffer fills and the writer
  // hangs, the quit with it.
  int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) {
    if (error) *error = "cannot append to '" + path + "': " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  // Starts as a newline so that an empty file, or one whose last byte cannot be read, gets no
  // extra line break.
  char last = '\n';
  bool ok = ::fstat(fd, &st) == 0;
  if (ok && !S_ISREG(st.st_mode)) {
    if (error) *error = "cannot append to '" + path + "': it is not a regular file";
    ::close(fd);
    return false;
  }
  if (ok && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
    ok = WriteAll(fd, reinterpret_cast<const uint8_t*>("\n"), 1);
  if (ok) ok = WriteAll(fd, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (!ok && error) *error = "cannot append to '" + path + "': " + std::strerror(errno);
  ::close(fd);
  return ok;
}

bool AtomicFile::Rotate(const std::string& path, int keep, std::string* error) {
  if (!DataFolder::MayWrite(path)) {
    if (error) *error = "'" + path + "' not rotated: " + DataFolder::kReadOnlyReason;
    return false;
  }
  auto name = [&](int i) { return i == 0 ? path : path + "." + std::to_string(i); };
  ::unlink(name(keep).c_str());
  // Runs from the oldest down so that no rename lands on a file still to be moved: with keep 3,
  // ".3" is deleted, then ".2" becomes ".3", ".1" becomes ".2" and the log itself ".1". Gaps in
  // the series (ENOENT) are skipped.
  for (int i = keep - 1; i >= 0; --i) {
    if (::rename(name(i).c_str(), name(i + 1).c_str()) != 0 && errno != ENOENT) {
      if (error) *error = "cannot rename '" + name(i) + "': " + std::strerror(errno);
      return false;
    }
  }
  return true;
}

std::vector<std::string> AtomicFile::RotatedSet(const std::string& path, int keep) {
  std::vector<std::string> out;
  for (int i = keep; i >= 1; --i)
    if (Exists(path + "." + std::to_string(i))) out.push_back(path + "." + std::to_string(i));
  if (Exists(path)) out.push_back(path);
  return out;
}

bool AtomicFile::Remove(const std::string& path) {
  return DataFolder::MayWrite(path) && ::unlink(path.c_str()) == 0;
}

bool AtomicFile::IsLeftover(const std::string& name) {
  // The last ".tmp" counts, and something must stand before it: "a.json.tmp12_3" matches,
  // ".tmp12_3" and "a.tmp12" do not.
  size_t tmp = name.rfind(".tmp");
  if (tmp != std::string::npos && tmp > 0) {
    // ".tmp<pid>_<n>", as Write names them.
    std::string rest = name.substr(tmp + 4);
    size_t us = rest.find('_');
    auto digits = [](const std::string& d) {
      return !d.empty() && d.find_first_not_of("0123456789") == std::string::npos;
    };
    if (us != std::string::npos && digits(rest.substr(0, us)) && digits(rest.substr(us + 1)))
      return true;
  }
  const std::string bak = ".bak.new";
  return name.size() > bak.size() && name.compare(name.size() - bak.size(), bak.size(), bak) == 0;
}

// Reads the whole source into memory before touching the target, so an unreadable or oversized
// source leaves `to` as it was.
bool AtomicFile::Copy(const std::string& from, const std::string& to, std::string* error) {
  std::string why;
  auto b = Read(from, &why);
  if (!b) {
    if (error) *error = "cannot read " + why;
    return false;
  }
  return Write(to, *b, error);
}

namespace {
std::mutex gFolderMutex;
// Guarded by gFolderMutex. Empty means no folder has been chosen yet.
std::string gFolder;
std::atomic<bool> gReadOnly{false};

// The platform's per-user folder, from $XDG_DATA_HOME or $HOME. Both must be
// absolute: a relative one would follow the working directory, and without
// either there is no folder that belongs to this user alone.
bool DefaultFolder(std::string* out, std::string* why) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg && xdg[0] != '/') {
    *why = std::string("XDG_DATA_HOME is a relative path (") + xdg +
           "); set it to an absolute one or pass --data-dir DIR";
    return false;
  }
  // An empty XDG_DATA_HOME counts as unset, and HOME is checked only in that case.
  if (!(xdg && *xdg) && !(home && home[0] == '/')) {
    *why = home && *home ? std::string("HOME is a relative path (") + home +
                               "); set it to an absolute one or pass --data-dir DIR"
                         : "HOME is not set, so there is no user data folder; pass --data-dir DIR";
    return false;
  }
  // SDL creates the folder if needed and hands over a string that must be released with SDL_free.
  char* p = SDL_GetPrefPath("Headscratch", "headscratch");
  if (!p) {
    *why = std::string("no user data folder (") + SDL_GetError() + "); pass --data-dir DIR";
    return false;
  }
  *out = p;
  SDL_free(p);
  return true;
}
}  // namespace

bool DataFolder::Resolve(std::string* why) {
  std::lock_guard lock(gFolderMutex);
  // A folder that is already chosen stays, so Set has to come before the first Path to keep the
  // default from being looked up.
  if (!gFolder.empty()) return true;
  std::string folder, problem;
  if (!DefaultFolder(&folder, &problem)) {
    if (why) *why = problem;
    return false;
  }
  if (folder.back() != '/') folder += '/';
  gFolder = folder;
  return true;
}

const std::string& DataFolder::Path() {
  std::string why;
  // Resolve has released the mutex by the time it returns. It must not be called with the lock
  // held, since std::mutex is not recursive.
  if (!Resolve(&why)) {
    // Nowhere safe to write: keep what we have in memory only.
    static std::once_flag once;
    std::call_once(once, [&] { Log::Error("No data folder: " + why + "; nothing will be saved"); });
    // Together with the empty folder this makes MayWrite refuse every path.
    gReadOnly = true;
  }
  std::lock_guard lock(gFolderMutex);
  return gFolder;
}

bool DataFolder::Set(const std::string& path, std::string* why) {
  std::lock_guard lock(gFolderMutex);
  gFolder = path;
  // An empty path drops the choice, and the next Resolve looks up the default again.
  if (gFolder.empty()) return true;
  if (gFolder.back() != '/') gFolder += '/';
  std::error_code ec;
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

bool DataFolder::MayWrite(const std::string& path) {
  if (!gReadOnly) return true;
  std::string folder;
  {
    std::lock_guard lock(gFolderMutex);
    folder = gFolder;
  }
  // No folder at all: nothing of ours may be written anywhere.
  if (folder.empty()) return false;
  std::error_code ec;
  // Resolves links and ".." so that different spellings of one place compare equal. The weak form
  // also accepts a path whose last parts do not exist yet, as with a new file. On an error the
  // path is only tidied as text.
  auto canon = [&](const std::string& p) {
    auto abs = std::filesystem::weakly_canonical(std::filesystem::absolute(p, ec), ec);
    return (ec ? std::filesystem::path(p).lexically_normal() : abs).string();
  };
  std::string f = canon(folder), target = canon(path);
  if (!f.empty() && f.back() != '/') f += '/';
  // The trailing slash keeps neighbours apart: for folder "/d/", "/d/a" is refused but "/data/a"
  // is allowed. The second test refuses the folder itself, given as "/d".
  return target.rfind(f, 0) != 0 && target + "/" != f;
}

int DataFolder::ClearLeftovers() {
  if (gReadOnly) return 0;
  std::string folder;
  {
    std::lock_guard lock(gFolderMutex);
    folder = gFolder;
  }
  if (folder.empty()) return 0;
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    // Kept apart from `ec`, which ends the loop: trouble with one entry only skips that entry.
    std::error_code st;
    if (!it->is_regular_file(st) || !AtomicFile::IsLeftover(it->path().filename().string()))
      continue;
    if (std::filesystem::remove(it->path(), st)) ++removed;
  }
  if (removed > 0)
    Log::Info("Removed " + std::to_string(removed) +
              " temporary files that interrupted writes left in " + folder);
  return removed;
}

}  // namespace hs
