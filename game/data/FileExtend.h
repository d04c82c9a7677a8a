#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"
#include "engine/platform/Reachability.h"
#include "game/data/FileStatus.h"
#include "game/data/RecordCbor.h"
#include "game/data/RecordIO.h"
#include "game/data/ResourceKind.h"

namespace hs {

class SerialWorker;

class Texture2D;
struct Sprite;

// The game's file and resource helpers. The save store keeps one record graph
// per base name in "<data folder>/<name>.gd" (CBOR, see RecordIO.h). Writes
// replace the file atomically and keep the file they replace as
// "<name>.gd.bak"; a read that finds the main file missing or damaged falls
// back to that copy, so a crash or a torn write never costs the player's
// progress. Nothing here raises: outcomes are logged or passed to callbacks.
class FileExtend : public Component {
  HS_COMPONENT(FileExtend)

 public:
  using ProcessChangedDelegate = std::function<void(float)>;

  // Progress listeners of texture downloads (0..1). Add returns the token that
  // removes the listener; the list is swapped in atomically, so listeners may
  // be added or removed from any thread, even while they are being notified.
  static int AddProcessChanged(ProcessChangedDelegate listener);
  static void RemoveProcessChanged(int token);
  static void NotifyProcessChanged(float progress);

  static bool isConnected() { return isConnected_.load(); }
  static NetworkReachability network() { return network_.load(); }
  static FileExtend* instance() { return instance_.get(); }

  static std::string FileNameToPath(const std::string& fileName);

  // The record of type T saved under base name `fileName`, or null.
  template <Record T>
  static std::shared_ptr<T> LoadData(const std::string& fileName) {
    std::shared_ptr<T> out;
    LoadRecord(fileName, [&out](const std::vector<uint8_t>& bytes, std::string* error) {
      out = CborRecordReader::Read<T>(bytes, error);
      return out != nullptr;
    });
    return out;
  }
  template <Record T>
  static void SaveData(const std::string& fileName, const T& data) {
    SaveRecord(fileName, CborRecordWriter::Write(data));
  }
  // SaveData for saves during play: the record is encoded now, on the calling
  // thread, and written (same atomic write and backup) by the save writer, in
  // order, so the frame never waits for the disk. A save of a file handed over
  // while an older one still waits replaces it: only the newest is written,
  // so a kill loses at most the save being written. Loads and deletes of save
  // files wait for the writes handed over before them.
  template <Record T>
  static void SaveDataInBackground(const std::string& fileName, const T& data) {
    SaveRecordInBackground(fileName, CborRecordWriter::Write(data));
  }
  // Backup copy kept beside a save file ("<data folder>/<name>.gd.bak").
  static std::string BackupPath(const std::string& fileName);

  static void Delete(const std::string& path);
  static void DeleteData(const std::string& fileName);

  // Routines: start them on a component of your own. Each delivers its result
  // once, on the main thread; a null callback is skipped.
  template <class T>
  static Routine DOLoadRes(std::function<void(std::shared_ptr<T>, FileStatus)> result,
                           std::string fileName);
  static Routine DOLoadTexture(std::function<void(std::shared_ptr<Texture2D>, FileStatus)> result,
                               std::string url);
  static Routine DOLoadSprite(std::string url, std::function<void(std::shared_ptr<Sprite>)> result);
  // Seconds without download progress after which DOLoadTexture gives up.
  static constexpr float kStallTimeoutSeconds = 5.f;

  static void Save(std::function<void(FileStatus)> status, const std::string& path,
                   const std::vector<uint8_t>& fileBytes);
  // Indented JSON text; throws when the file cannot be written.
  static void SaveItemJson(const Value& data, const std::string& path);
  template <Record T>
  static void SaveItemJson(const T& data, const std::string& path) {
    SaveItemJson(RecordWriter::Write(data), path);
  }

  static std::string HideUrl(const std::string& url);
  static bool IsConnected();
  static std::string NetworkType();

  // The raw save-file reader and writer behind LoadData / SaveData.
  using RecordDecoder = std::function<bool(const std::vector<uint8_t>&, std::string* error)>;
  static bool LoadRecord(const std::string& fileName, const RecordDecoder& decode);
  static void SaveRecord(const std::string& fileName, const std::vector<uint8_t>& bytes);
  static void SaveRecordInBackground(const std::string& fileName, std::vector<uint8_t> bytes);
  // Returns once every save handed to the writer so far is on disk (or has failed).
  static void FlushSaves();
  // The save writer's worker (tests hold it to queue saves behind a write).
  static SerialWorker& SaveWorker();
  // Decodes one save file's bytes with `decode` (which reads the first CBOR
  // item and ignores later bytes). False with `error` set when they do not hold
  // the record.
  static bool DecodeBytes(const std::vector<uint8_t>& bytes, const RecordDecoder& decode,
                          std::string* error);

 protected:
  void Awake() override { instance_ = this; }

 private:
  static inline Ref<FileExtend> instance_;
  static inline std::atomic<bool> isConnected_{false};
  static inline std::atomic<NetworkReachability> network_{NetworkReachability::NotReachable};
};

namespace detail {
template <class T>
struct PendingResource {
  std::shared_ptr<T> asset;
  bool done = false;
};
}  // namespace detail

template <class T>
Routine FileExtend::DOLoadRes(std::function<void(std::shared_ptr<T>, FileStatus)> result,
                              std::string fileName) {
  if constexpr (!ResourceKind<T>::kSupported) {
    if (result) result(nullptr, FileStatus::Fail);
    co_return;
  } else {
    // The completion may outlive this routine (its host destroyed): it only
    // touches the shared state.
    auto pending = std::make_shared<detail::PendingResource<T>>();
    ResourceKind<T>::LoadAsync(fileName, [pending](std::shared_ptr<T> asset) {
      pending->asset = std::move(asset);
      pending->done = true;
    });
    while (!pending->done) co_await NextFrame();
    if (!result) co_return;
    if (pending->asset)
      result(pending->asset, FileStatus::Success);
    else
      result(nullptr, FileStatus::NotFound);
  }
}

}  // namespace hs
