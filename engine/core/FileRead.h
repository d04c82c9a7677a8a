#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hs {

// A whole file read at once, for content and saves alike (the writing side,
// crash-safe, is engine/platform/AtomicFile.h). Regular files only: a folder,
// a FIFO, a device, a dangling link or a file over `maxBytes` reads as
// nothing, with `error` saying why. Never throws. `absent` (when given) is
// set when there is no regular file there at all (nothing, or a folder, a
// FIFO...), so a caller looking through names need not look before it reads.
inline constexpr size_t kMaxFileReadBytes = size_t{64} << 20;
std::optional<std::vector<uint8_t>> ReadRegularFile(const std::string& path,
                                                    std::string* error = nullptr,
                                                    size_t maxBytes = kMaxFileReadBytes,
                                                    bool* absent = nullptr);

}  // namespace hs
