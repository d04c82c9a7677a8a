/*
 * Opens the path first and checks type and size on the open descriptor, so the checks describe the
 * very file being read even if the path is replaced meanwhile. Bytes are then gathered in chunks
 * until read returns 0, and a failure on the way discards what was collected.
 */
#include "engine/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hs {

std::optional<std::vector<uint8_t>> ReadRegularFile(const std::string& path, std::string* error,
                                                    size_t maxBytes, bool* absent) {
  if (absent) *absent = false;
  auto fail = [&](const std::string& why) -> std::optional<std::vector<uint8_t>> {
    if (error) *error = "'" + path + "': " + why;
    return std::nullopt;
  };
  // O_NONBLOCK so that a FIFO in the file's place cannot hang the open.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // ENOTDIR means a parent in the path is not a folder, so nothing can exist there; other
    // errors, such as denied permission, leave `absent` false.
    if (absent) *absent = errno == ENOENT || errno == ENOTDIR;
    return fail(std::strerror(errno));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (absent) *absent = true;
    return fail(S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file");
  }
  if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return fail("is larger than " + std::to_string(maxBytes) + " bytes");
  }
  std::vector<uint8_t> bytes;
  // Only a capacity hint: the loop decides the final length.
  bytes.reserve(static_cast<size_t>(st.st_size));
  uint8_t buf[65536];
  while (true) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Taken before close, which may overwrite errno.
      std::string why = std::strerror(errno);
      ::close(fd);
      return fail(why);
    }
    if (n == 0) break;
    // The file may grow while it is read.
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
      ::close(fd);
      return fail("is larger than " + std::to_string(maxBytes) + " bytes");
    }
    bytes.insert(bytes.end(), buf, buf + n);
  }
  ::close(fd);
  return bytes;
}

}  // namespace hs
