#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace hs {

class GameObject;
class Object;

enum class AsyncOperationStatus { None, Succeeded, Failed };

// Why an operation failed. InvalidKey: nothing is stored under the address.
struct AssetError {
  enum class Kind { InvalidKey, Malformed, Build };
  Kind kind = Kind::Build;
  std::string message;
  bool IsInvalidKey() const { return kind == Kind::InvalidKey; }
};

// One load, shared by the store and whoever waits for it (a routine can
// co_await WaitUntil([op] { return op->isDone(); })).
class AssetLoadOperation {
 public:
  const std::string& address() const { return address_; }
  bool isDone() const { return status_ != AsyncOperationStatus::None; }
  AsyncOperationStatus status() const { return status_; }
  // The loaded template's root; null while loading, on failure and once released.
  GameObject* result() const { return result_; }
  const std::optional<AssetError>& error() const { return error_; }
  // "LoadAssetAsync(Level/Level_3)", for log lines.
  std::string DebugName() const { return "LoadAssetAsync(" + address_ + ")"; }

 private:
  friend class AssetStore;
  std::string address_;
  AsyncOperationStatus status_ = AsyncOperationStatus::None;
  GameObject* result_ = nullptr;
  std::optional<AssetError> error_;
  bool released_ = false;
};
using AssetLoadHandle = std::shared_ptr<AssetLoadOperation>;

// Addressable templates: "Level/Level_3" is content/Level/Level_3.json. A load
// reads and parses the file on the asset worker thread and builds the template
// on the main thread at the start of a later frame (the scene active at the
// call); `done` then gets the template's root, or null when it failed. Each
// load makes its own template, kept until Release; Instantiate makes live
// copies that do not depend on it.
class AssetStore {
 public:
  using Completed = std::function<void(GameObject* loaded)>;
  static AssetLoadHandle LoadAssetAsync(const std::string& address, Completed done = {});
  // Finishes a load now, on the main thread: waits for the asset worker and
  // runs the scene's posted work (this load's build among it). For the one
  // load a first frame cannot be drawn without.
  static void WaitForCompletion(const AssetLoadHandle& op);

  // Frees a loaded template, given its root or any of its components, or the
  // operation. Releasing a load still in flight drops it when it lands (its
  // `done` is not called). False when the store does not hold it.
  static bool Release(const Object* asset);
  static bool Release(const AssetLoadHandle& op);
  // Frees everything (tests, shutdown).
  static void ReleaseAll();
  static size_t loadedCount();

  // Every failed operation goes to the handler; the default is LogException.
  using ExceptionHandler = std::function<void(const AssetLoadOperation& op, const AssetError& e)>;
  static void SetExceptionHandler(ExceptionHandler handler);  // empty restores the default
  // The store's standard logging of a failed operation.
  static void LogException(const AssetLoadOperation& op, const AssetError& e);

  // The file behind an address, relative to the content root.
  static std::string PathOf(const std::string& address) { return address + ".json"; }

 private:
  static void Fail(const AssetLoadHandle& op, AssetError e, const Completed& done);
};

}  // namespace hs
