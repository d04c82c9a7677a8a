/*
 * Writes each attribution event as one JSON line to a file in the data folder, opened and closed
 * per event, so nothing is buffered between calls. Init stores the app id and callback that Start
 * and SendEvent use, so it has to come first. Start answers the callback directly, on the caller's
 * thread, with a fixed organic result.
 */
#include "engine/services/LocalAttribution.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/core/Value.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/WallClock.h"

namespace hs {
namespace {
std::string Clean(const std::string& s) { return EncodeUtf8(DecodeUtf8(s)); }

// Appends one line, first ending a line torn by an earlier crash.
bool AppendLine(const std::string& path, const std::string& line) {
  // O_APPEND sends each write to the end of the file, whatever the offset; reading is needed for
  // the last-byte check.
  int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::string bytes = line;
  off_t size = ::lseek(fd, 0, SEEK_END);
  // Starting from '\n' means an empty file or a failed read adds no line break. A file ending in
  // {"na gets "\n" before the new line, so only the torn fragment stays unreadable.
  char last = '\n';
  if (size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n') bytes.insert(0, "\n");
  size_t done = 0;
  bool ok = true;
  while (done < bytes.size()) {
    // A write may take only part of the bytes, so the loop goes on from `done`; an interrupted
    // call is simply repeated.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  return ok;
}
}  // namespace

void LocalAttribution::Init(
    const std::string& devKey, const std::string& appId,
    std::function<void(const std::map<std::string, std::string>&)> onConversionData) {
  hasKey_ = !devKey.empty();
  appId_ = appId;
  onConversion_ = std::move(onConversionData);
  if (!hasKey_) Log::Warning("[Attribution] no developer key is set (services/attributionDevKey)");
}

void LocalAttribution::Start() {
  // The flag is set before the callback runs, so a second Start, even from inside that callback,
  // does nothing.
  if (started_) return;
  started_ = true;
  if (debug_) Log::Info("[Attribution] started for " + appId_);
  // Nothing attributes a desktop install: it reads as organic.
  if (onConversion_) onConversion_({{"af_status", "Organic"}, {"is_first_launch", "true"}});
}

void LocalAttribution::SendEvent(const std::string& name, const Values& values) {
  Value line = Value::MakeObject();
  line.Set("time", WallClock::IsoUtc(WallClock::NowUnixMillis()));
  line.Set("appId", Clean(appId_));
  line.Set("name", Clean(name));
  Value list = Value::MakeArray();
  for (const auto& [k, v] : values) {
    Value pair = Value::MakeArray();
    pair.PushBack(Clean(k));
    pair.PushBack(Clean(v));
    list.PushBack(std::move(pair));
  }
  line.Set("values", std::move(list));
  // The path is looked up for each event, so a changed data folder takes effect from the next one.
  std::string path = DataFolder::File(kFileName);
  if (!AppendLine(path, line.ToJson() + "\n"))
    Log::Warning("[Attribution] cannot append to " + path + ": " + std::strerror(errno));
  else if (debug_)
    Log::Info("[Attribution] " + line.ToJson());
}

}  // namespace hs
