#include "game/data/FileExtend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SerialWorker.h"
#include "engine/core/Time.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Http.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace hs {
namespace fs = std::filesystem;

const char* FileStatusName(FileStatus s) {
  switch (s) {
    case FileStatus::Fail:
      return "Fail";
    case FileStatus::Download:
      return "Download";
    case FileStatus::Success:
      return "Success";
    case FileStatus::TimeOut:
      return "TimeOut";
    case FileStatus::NoInternet:
      return "NoInternet";
    case FileStatus::NotFound:
      return "NotFound";
    case FileStatus::Exception:
      return "Exception";
  }
  return "?";
}

namespace {
using Listeners = std::vector<std::pair<int, FileExtend::ProcessChangedDelegate>>;
// Copy on write: a notification walks a snapshot, so a listener may add or
// remove listeners while it runs. (A mutex rather than an atomic shared_ptr,
// which not every C++ library the game builds with has.)
std::mutex gListenersMutex;
std::shared_ptr<const Listeners> gListeners = std::make_shared<const Listeners>();
std::atomic<int> gNextToken{1};

// Main files found damaged by a load in this run: the next save must not keep
// them as the backup (the backup is then the good copy).
std::mutex gBadMutex;
std::set<std::string> gBadFiles;

void MarkBad(const std::string& path, bool bad) {
  std::lock_guard l(gBadMutex);
  if (bad)
    gBadFiles.insert(path);
  else
    gBadFiles.erase(path);
}
bool IsBad(const std::string& path) {
  std::lock_guard l(gBadMutex);
  return gBadFiles.count(path) != 0;
}

// Local date and time as "M/d/yyyy h:mm:ss AM".
std::string LocalDateTime() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  int hour = tm.tm_hour % 12;
  if (hour == 0) hour = 12;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", tm.tm_mon + 1, tm.tm_mday,
                tm.tm_year + 1900, hour, tm.tm_min, tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
  return buf;
}

// Temporary files of writes that a crash interrupted ("<file>.tmp...",
// "<file>.bak.new"). Only the folder's owner (FolderLock) writes these names.
void RemoveStaleTemporaries(const std::string& path) {
  fs::path p(path);
  std::string base = p.filename().string();
  std::error_code ec;
  fs::directory_iterator it(p.parent_path().empty() ? fs::path(".") : p.parent_path(), ec);
  if (ec) return;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return;
    std::string n = it->path().filename().string();
    if (n.rfind(base + ".tmp", 0) == 0 || n == base + ".bak.new") {
      std::error_code rm;
      fs::remove(it->path(), rm);
    }
  }
}

// The whole file in one read (the save is read before the first frame). A
// save is a few kilobytes; a file far bigger than any save could be is refused
// rather than held in memory.
constexpr size_t kMaxSaveBytes = size_t{16} << 20;
bool ReadWhole(const std::string& path, std::vector<uint8_t>* out, std::string* error) {
  std::string why;
  auto bytes = AtomicFile::Read(path, &why, kMaxSaveBytes);
  if (!bytes) {
    *error = "cannot read " + why;
    return false;
  }
  *out = std::move(*bytes);
  return true;
}

bool ReadAndDecode(const std::string& path, const FileExtend::RecordDecoder& decode,
                   std::string* error) {
  std::vector<uint8_t> bytes;
  if (!ReadWhole(path, &bytes, error)) return false;
  return FileExtend::DecodeBytes(bytes, decode, error);
}

// Keeps the current main file as the backup before it is replaced. A hard link
// gives the old file a second name without copying it; the atomic rename of
// the new file then only takes the main name away from it.
bool KeepBackup(const std::string& path, const std::string& backup, std::string* error) {
  std::string fresh = backup + ".new";
  std::error_code ec;
  fs::remove(fresh, ec);
  fs::create_hard_link(path, fresh, ec);
  if (ec) {
    // No hard links on this file system: copy instead.
    return AtomicFile::Copy(path, backup, error);
  }
  fs::rename(fresh, backup, ec);
  if (ec) {
    *error = ec.message();
    fs::remove(fresh, ec);
    return false;
  }
  // When the backup already is the main file (a kill after the last backup,
  // before the write's rename), the rename does nothing and leaves `fresh`.
  fs::remove(fresh, ec);
  return true;
}
}  // namespace

int FileExtend::AddProcessChanged(ProcessChangedDelegate listener) {
  int token = gNextToken++;
  std::lock_guard lock(gListenersMutex);
  auto copy = std::make_shared<Listeners>(*gListeners);
  copy->emplace_back(token, std::move(listener));
  gListeners = std::move(copy);
  return token;
}

void FileExtend::RemoveProcessChanged(int token) {
  std::lock_guard lock(gListenersMutex);
  auto copy = std::make_shared<Listeners>();
  for (const auto& e : *gListeners)
    if (e.first != token) copy->push_back(e);
  gListeners = std::move(copy);
}

void FileExtend::NotifyProcessChanged(float progress) {
  std::shared_ptr<const Listeners> list;
  {
    std::lock_guard lock(gListenersMutex);
    list = gListeners;
  }
  for (const auto& [token, fn] : *list)
    if (fn) fn(progress);
}

std::string FileExtend::FileNameToPath(const std::string& fileName) {
  return (fs::path(DataFolder::Path()) / fileName).string();
}

std::string FileExtend::BackupPath(const std::string& fileName) {
  return FileNameToPath(fileName + ".gd.bak");
}

bool FileExtend::DecodeBytes(const std::vector<uint8_t>& bytes, const RecordDecoder& decode,
                             std::string* error) {
  if (bytes.empty()) {
    *error = "the file is empty";
    return false;
  }
  return decode(bytes, error);
}

bool FileExtend::LoadRecord(const std::string& fileName, const RecordDecoder& decode) {
  FlushSaves();  // a save handed over earlier is what this load must read
  std::string path = FileNameToPath(fileName + ".gd");
  std::string backup = BackupPath(fileName);
  // Leftovers of an interrupted write are ours to clear only when we own the
  // folder; a read-only copy must not touch the owner's files.
  if (!DataFolder::ReadOnly()) RemoveStaleTemporaries(path);
  if (!AtomicFile::Exists(path)) {
    Log::Warning("[LoadData] Error " + fileName + " NOT found");
  } else {
    std::string error;
    if (ReadAndDecode(path, decode, &error)) {
      MarkBad(path, false);
      Log::Info("[LoadData] Done: " + fileName);
      return true;
    }
    MarkBad(path, true);
    Log::Error("[LoadData]: Exception: " + fileName + " " + error);
  }
  if (!AtomicFile::Exists(backup)) return false;
  std::string error;
  if (ReadAndDecode(backup, decode, &error)) {
    Log::Warning("[LoadData] Recovered " + fileName + " from the backup " + fileName + ".gd.bak");
    return true;
  }
  Log::Error("[LoadData]: Exception: " + fileName + ".gd.bak " + error);
  return false;
}

namespace {
// What a save has to say, kept until it can be said on the main thread.
struct LogLine {
  LogLevel level;
  std::string message;
};
using LogLines = std::vector<LogLine>;
void Emit(const LogLines& lines) {
  for (const LogLine& l : lines) Log::Write(l.level, l.message);
}

// One save as it reaches the disk; the path is fixed when the save is asked for.
LogLines WriteRecordNow(const std::string& fileName, const std::string& path,
                        const std::string& backup, const std::vector<uint8_t>& bytes) {
  LogLines said;
  bool existed = AtomicFile::Exists(path);
  std::string error;
  if (existed && !IsBad(path) && !KeepBackup(path, backup, &error))
    said.push_back(
        {LogLevel::Warning,
         "[SaveData] " + fileName + ": the previous file was not kept as a backup: " + error});
  if (!AtomicFile::Write(path, bytes, &error)) {
    said.push_back({LogLevel::Error, "[SaveData] Exception: " + fileName + " " + error});
    return said;
  }
  MarkBad(path, false);
  if (existed)
    said.push_back(
        {LogLevel::Info, "[SaveData] Done: " + fileName + " " + LocalDateTime() + "\n" + path});
  else
    said.push_back({LogLevel::Info, "[SaveData] Done: " + fileName + "\n" + path});
  return said;
}

// Writes the saves handed over during play, off the main thread, in the order
// given. Only the newest save of a file matters: one handed over while an
// older one still waits replaces it, so a kill loses at most the save being
// written. At exit what is queued is still written. Its log lines are said on
// the main thread: in the next frame of the scene that asked for the save, or
// by the next Flush.
class SaveWriter {
 public:
  void Push(const std::string& fileName, std::vector<uint8_t> bytes,
            std::shared_ptr<ScenePostBox> box) {
    std::string path = FileNameToPathOf(fileName);
    worker_.Post(path, [this, fileName, path, backup = BackupPathOf(fileName),
                        bytes = std::move(bytes), box = std::move(box)] {
      LogLines said = WriteRecordNow(fileName, path, backup, bytes);
      {
        std::lock_guard l(mutex_);
        unsaid_.insert(unsaid_.end(), said.begin(), said.end());
      }
      if (box) box->Post([this] { Report(); });
    });
  }
  void Flush() {
    worker_.WaitIdle();
    Report();
  }
  SerialWorker& worker() { return worker_; }
  // Says, on the calling (main) thread, what the finished saves had to say.
  void Report() {
    LogLines lines;
    {
      std::lock_guard l(mutex_);
      lines.swap(unsaid_);
    }
    Emit(lines);
  }

 private:
  static std::string FileNameToPathOf(const std::string& fileName) {
    return FileExtend::FileNameToPath(fileName + ".gd");
  }
  static std::string BackupPathOf(const std::string& fileName) {
    return FileExtend::BackupPath(fileName);
  }
  std::mutex mutex_;
  LogLines unsaid_;
  SerialWorker worker_{"SaveData"};  // last: it goes first, finishing the queue
};

SaveWriter& Writer() {
  static SaveWriter w;
  return w;
}
}  // namespace

namespace {
bool RefusedReadOnly(const std::string& fileName) {
  if (!DataFolder::ReadOnly()) return false;
  Log::Info("[SaveData] " + fileName + " not written: the data folder is read-only in this run");
  return true;
}
}  // namespace

void FileExtend::SaveRecord(const std::string& fileName, const std::vector<uint8_t>& bytes) {
  if (RefusedReadOnly(fileName)) return;
  FlushSaves();  // after the saves handed over earlier, not before them
  Emit(WriteRecordNow(fileName, FileNameToPath(fileName + ".gd"), BackupPath(fileName), bytes));
}

void FileExtend::SaveRecordInBackground(const std::string& fileName, std::vector<uint8_t> bytes) {
  if (RefusedReadOnly(fileName)) return;
  Scene* scene = Scene::Active();
  Writer().Push(fileName, std::move(bytes), scene ? scene->postBox() : nullptr);
}

void FileExtend::FlushSaves() { Writer().Flush(); }

SerialWorker& FileExtend::SaveWorker() { return Writer().worker(); }

void FileExtend::Delete(const std::string& path) {
  FlushSaves();  // or a queued save would bring the file back
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) Log::Error("[WWWWHeper] + Delete: " + ec.message());
}

void FileExtend::DeleteData(const std::string& fileName) { Delete(fileName); }

Routine FileExtend::DOLoadTexture(
    std::function<void(std::shared_ptr<Texture2D>, FileStatus)> result, std::string url) {
  std::shared_ptr<HttpRequest> request = HttpRequest::Get(url);
  float lastProcess = 0;
  float elapsedTime = 0;
  while (!request->isDone()) {
    // A stall is time without progress, however long the whole download takes.
    float progress = request->downloadProgress();
    if (progress == lastProcess) {
      elapsedTime +=
          Time::unscaledDeltaTime();  // real time: an ad pausing the game must not hold it off
      if (elapsedTime >= kStallTimeoutSeconds) {
        Log::Error("[FileHelper] DOLoadTexture: " + url + " TimeOut");
        request->Abort();
        request.reset();
        if (result) result(nullptr, FileStatus::TimeOut);
        co_return;
      }
    } else {
      elapsedTime = 0;
      lastProcess = progress;
    }
    NotifyProcessChanged(lastProcess);
    co_await NextFrame();
  }
  if (request->result() != HttpResult::Success) {
    Log::Error(request->error());
    if (result) result(nullptr, FileStatus::Fail);
    co_return;
  }
  std::string error;
  std::shared_ptr<Texture2D> texture = Texture2D::Decode(request->body(), &error);
  request.reset();
  if (!texture) {
    Log::Error("[FileHelper] DOLoadTexture: " + url + " " + error);
    if (result) result(nullptr, FileStatus::Fail);
    co_return;
  }
  Log::Info("[FileHelper] DOLoadTexture:  " + url);
  if (result) result(texture, FileStatus::Success);
}

Routine FileExtend::DOLoadSprite(std::string url,
                                 std::function<void(std::shared_ptr<Sprite>)> result) {
  struct Outcome {
    std::shared_ptr<Texture2D> texture;
    FileStatus status = FileStatus::Fail;
  };
  auto got = std::make_shared<Outcome>();
  // Made in a local first: g++ 12 destroys temporaries of a co_await operand
  // twice (here the callback and the copy of `got` it holds).
  Routine download = DOLoadTexture(
      [got](std::shared_ptr<Texture2D> t, FileStatus s) {
        got->texture = std::move(t);
        got->status = s;
      },
      url);
  co_await std::move(download);
  std::shared_ptr<Texture2D> texture = got->texture;
  FileStatus status = got->status;
  std::shared_ptr<Sprite> sprite;
  if (status == FileStatus::Success && texture) {
    try {
      sprite = std::make_shared<Sprite>();
      sprite->texture = texture;
      sprite->x = 0;
      sprite->y = 0;
      sprite->width = static_cast<float>(texture->width());
      sprite->height = static_cast<float>(texture->height());
      sprite->pivot = Vec2{0, 0};
    } catch (const std::exception& e) {
      Log::Error(std::string("DoLoadSprite: ") + e.what());
      sprite.reset();
    }
  }
  if (result) result(sprite);
}

void FileExtend::Save(std::function<void(FileStatus)> status, const std::string& path,
                      const std::vector<uint8_t>& fileBytes) {
  fs::path folder = fs::path(path).parent_path();
  if (!folder.empty() && !fs::exists(folder)) fs::create_directories(folder);
  std::string shown = path;
  for (char& c : shown)
    if (c == '/') c = '\\';
  std::string error;
  FileStatus outcome = FileStatus::NotFound;  // a failed write is an input/output error
  try {
    if (AtomicFile::Write(path, fileBytes, &error)) {
      Log::Info("Saved Data to: " + shown);
      if (status) status(FileStatus::Success);
      return;
    }
  } catch (const std::exception& e) {
    error = e.what();
    outcome = FileStatus::Fail;
  }
  Log::Warning("Failed To Save Data to: " + shown);
  Log::Warning("Error: " + error);
  if (status) status(outcome);
}

void FileExtend::SaveItemJson(const Value& data, const std::string& path) {
  std::string error;
  if (!AtomicFile::Write(path, data.ToJson(2), &error))
    throw std::system_error(errno, std::generic_category(), error);
  Log::Info("File created: " + path);
}

std::string FileExtend::HideUrl(const std::string& url) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    size_t slash = url.find('/', start);
    pieces.push_back(
        url.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  if (pieces.size() < 3) return "";
  size_t n = pieces.size();
  return pieces[n - 3] + "/" + pieces[n - 2] + "/" + pieces[n - 1];
}

bool FileExtend::IsConnected() {
  NetworkReachability r = Reachability::Current();
  network_ = r;
  bool connected = r == NetworkReachability::ReachableViaCarrierDataNetwork ||
                   r == NetworkReachability::ReachableViaLocalAreaNetwork;
  isConnected_ = connected;
  return connected;
}

std::string FileExtend::NetworkType() {
  NetworkReachability r = Reachability::Current();
  network_ = r;
  switch (r) {
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return "Mobile";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return "Wifi";
    default:
      return "Unknow";
  }
}

}  // namespace hs
