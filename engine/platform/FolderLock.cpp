// The data folder's lock on the desktop: an exclusive flock on a file in it.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/platform/AtomicFile.h"

namespace hs {

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::string& folder, std::string* why) {
  std::string path = (std::filesystem::path(folder) / kFileName).string();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (why) *why = "cannot open " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    ::close(fd);
    if (why)
      *why = err == EWOULDBLOCK ? "another copy of the game is using the data folder " + folder
                                : "cannot lock " + path + ": " + std::strerror(err);
    return nullptr;
  }
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace hs
