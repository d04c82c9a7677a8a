/*
 * Loads piece templates in two stages and keeps them until they are released. The asset worker
 * reads and parses the text, then a job in the scene's post box builds the template on the main
 * thread and moves it into the held list. That list owns the templates, while a handle carries a
 * bare pointer to the root, so a release clears the handle before the template is destroyed.
 */
#include "engine/assets/AssetStore.h"

#include <algorithm>
#include <vector>

#include "engine/assets/AssetWorker.h"
#include "engine/assets/PieceTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace hs {
namespace {

struct Held {
  AssetLoadHandle op;
  std::unique_ptr<PieceTemplate> piece;
};

struct StoreState {
  std::vector<Held> held;
  AssetStore::ExceptionHandler handler;
};

// No lock guards this state: the worker's job does not touch it, and code that does must stay on
// the main thread.
StoreState& State() {
  static StoreState s;
  return s;
}

// What the worker hands back to the main thread.
struct Fetched {
  std::optional<Value> doc;
  std::optional<AssetError> error;
};

}  // namespace

void AssetStore::Fail(const AssetLoadHandle& op, AssetError e, const Completed& done) {
  // Status and error are set first so that the handler and done see a finished operation.
  op->status_ = AsyncOperationStatus::Failed;
  op->error_ = e;
  if (auto& h = State().handler)
    h(*op, e);
  else
    AssetStore::LogException(*op, e);
  if (done) done(nullptr);
}

AssetLoadHandle AssetStore::LoadAssetAsync(const std::string& address, Completed done) {
  auto op = std::make_shared<AssetLoadOperation>();
  op->address_ = address;
  Scene* scene = Scene::Active();
  auto box = scene ? scene->postBox() : nullptr;
  if (!box) {
    Log::Error("[AssetStore] " + op->DebugName() + ": no active scene to finish the load on");
    op->status_ = AsyncOperationStatus::Failed;
    op->error_ = AssetError{AssetError::Kind::Build, "no active scene"};
    return op;
  }
  std::string path = PathOf(address);
  AssetWorker().Post([op, path, box, done = std::move(done)]() mutable {
    auto fetched = std::make_shared<Fetched>();
    if (auto text = Resources::LoadText(path)) {
      std::string err;
      fetched->doc = SceneLoader::ParseQuiet(*text, path, &err);
      if (!fetched->doc) fetched->error = AssetError{AssetError::Kind::Malformed, err};
    } else {
      fetched->error = AssetError{AssetError::Kind::InvalidKey, "invalid key \"" + op->address() +
                                                                    "\": no asset at that address"};
    }
    box->Post([op, path, fetched, done = std::move(done)] {
      // Releasing during the load only set this flag. The status still changes so that whoever
      // waits on isDone stops waiting; neither done nor the exception handler runs.
      if (op->released_) {
        op->status_ = AsyncOperationStatus::Failed;
        return;
      }
      if (fetched->error) return Fail(op, *fetched->error, done);
      SceneLoader::Errors errors;
      auto piece = SceneLoader::Build(*fetched->doc, path, &errors, /*logErrors=*/false);
      if (!piece) {
        std::string msg;
        for (const auto& e : errors) msg += (msg.empty() ? "" : "\n") + e;
        return Fail(op, AssetError{AssetError::Kind::Build, msg}, done);
      }
      // The handle is complete and the template held before done runs, so done may itself release
      // it.
      op->status_ = AsyncOperationStatus::Succeeded;
      op->result_ = piece->root();
      State().held.push_back(Held{op, std::move(piece)});
      if (done) done(op->result_);
    });
  });
  return op;
}

void AssetStore::WaitForCompletion(const AssetLoadHandle& op) {
  Scene* scene = Scene::Active();
  if (!op || !scene) return;
  // WaitIdle lets the job post its build and DrainPosted runs it. The load must have been started
  // with this same scene active, since its build waits in that scene's post box.
  while (!op->isDone()) {
    AssetWorker().WaitIdle();
    scene->DrainPosted();
  }
}

bool AssetStore::Release(const Object* asset) {
  if (!asset) return false;
  const Object* root = asset;
  if (auto* c = dynamic_cast<const Component*>(asset)) root = c->gameObject();
  auto& held = State().held;
  for (auto it = held.begin(); it != held.end(); ++it)
    if (it->op->result_ == root) {
      it->op->result_ = nullptr;
      it->op->released_ = true;
      // Erased before the template dies: its destruction may reach the store.
      auto piece = std::move(it->piece);
      held.erase(it);
      return true;
    }
  Log::Warning("[AssetStore] Release: not a loaded asset");
  return false;
}

bool AssetStore::Release(const AssetLoadHandle& op) {
  if (!op) return false;
  if (!op->isDone()) {
    op->released_ = true;
    return true;
  }
  if (op->result_) return Release(op->result_);
  op->released_ = true;
  return false;
}

void AssetStore::ReleaseAll() {
  // Moved to a local so the store is already empty when the templates die at the end of the
  // function, after their handles are cleared.
  auto held = std::move(State().held);
  State().held.clear();
  for (auto& h : held) {
    h.op->result_ = nullptr;
    h.op->released_ = true;
  }
}

size_t AssetStore::loadedCount() { return State().held.size(); }

void AssetStore::SetExceptionHandler(ExceptionHandler handler) {
  State().handler = std::move(handler);
}

void AssetStore::LogException(const AssetLoadOperation& op, const AssetError& e) {
  // A missing Level/Level_3 logs: [AssetStore] LoadAssetAsync(Level/Level_3) failed: invalid key
  // "Level/Level_3": no asset at that address.
  Log::Error("[AssetStore] " + op.DebugName() + " failed: " + e.message);
}

}  // namespace hs
