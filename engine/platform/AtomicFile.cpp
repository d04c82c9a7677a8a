#include "engine/platform/AtomicFile.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>

#include "engine/core/Log.h"

namespace hs {
namespace {
std::string Dir(const std::string& path) {
  auto p = std::filesystem::path(path).parent_path();
  return p.empty() ? std::string(".") : p.string();
}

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
  static std::atomic<unsigned> counter{0};
  std::string tmp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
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
  if (::fsync(fd) != 0) {
    ::close(fd);
    return fail("cannot sync");
  }
  if (::close(fd) != 0) return fail("cannot close");
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot rename");
  // The rename is only durable once the folder itself is synced.
  int dfd = ::open(Dir(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool AtomicFile::Write(const std::string& path, const std::string& text, std::string* error) {
  return Write(path, std::vector<uint8_t>(text.begin(), text.end()), error);
}

std::optional<std::vector<uint8_t>> AtomicFile::Read(const std::string& path) {
  // Only regular files: a folder makes the stream throw, a device never ends.
  if (!Exists(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> AtomicFile::ReadText(const std::string& path) {
  auto b = Read(path);
  if (!b) return std::nullopt;
  return std::string(b->begin(), b->end());
}

bool AtomicFile::Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool AtomicFile::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool AtomicFile::Copy(const std::string& from, const std::string& to, std::string* error) {
  auto b = Read(from);
  if (!b) {
    if (error) *error = "cannot read '" + from + "'";
    return false;
  }
  return Write(to, *b, error);
}

namespace {
std::mutex gFolderMutex;
std::string gFolder;
}  // namespace

const std::string& DataFolder::Path() {
  std::lock_guard lock(gFolderMutex);
  if (gFolder.empty()) {
    char* p = SDL_GetPrefPath("Headscratch", "headscratch");
    if (p) {
      gFolder = p;
      SDL_free(p);
    } else {
      gFolder = (std::filesystem::temp_directory_path() / "headscratch/").string();
      std::error_code ec;
      std::filesystem::create_directories(gFolder, ec);
      Log::Warning("No user data folder from the platform; using " + gFolder);
    }
    if (gFolder.back() != '/') gFolder += '/';
  }
  return gFolder;
}

void DataFolder::Set(const std::string& path) {
  std::lock_guard lock(gFolderMutex);
  gFolder = path;
  if (gFolder.empty()) return;
  if (gFolder.back() != '/') gFolder += '/';
  std::error_code ec;
  std::filesystem::create_directories(gFolder, ec);
  if (ec) Log::Error("Cannot create the data folder " + gFolder + ": " + ec.message());
}

}  // namespace hs
