// A recording file, as a bug report brings it: it loads or is refused with a
// reason, and what a loaded one holds stays within a few times its size.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/host/SessionRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = [] {
    hs::Log::SetSink([](const hs::LogEntry&) {});
    return (std::filesystem::temp_directory_path() /
            ("fuzz_replay_" + std::to_string(::getpid()) + ".hsr"))
        .string();
  }();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  hs::SessionRecording r;
  std::string error;
  if (!hs::SessionRecording::Load(path, &r, &error)) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  if (r.endFrame > hs::SessionRecording::kMaxFrames) std::abort();
  // The header's own strings (scene, options, files) are bounded by the file too.
  if (r.MemoryBytes() > hs::SessionRecording::kMaxMemoryPerFileByte * size + 4096) std::abort();
  for (const auto& rec : r.records) {
    if (rec.kind == hs::SessionRecording::Record::Kind::Clock) (void)r.ClockOf(rec);
    (void)r.InputOf(rec);
  }
  return 0;
}
