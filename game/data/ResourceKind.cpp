/*
 * Loads named resources for FileExtend::DOLoadRes by passing the name to Resources and wrapping
 * the optional result in a shared pointer, or null when there is none. DOLoadRes waits until
 * `done` has run, so every path through a completion must call it.
 */
#include "game/data/ResourceKind.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "game/data/TextAsset.h"

namespace hs {

void ResourceKind<TextAsset>::LoadAsync(const std::string& name,
                                        std::function<void(std::shared_ptr<TextAsset>)> done) {
  // The completion may run after this call has returned, so it owns copies of the name and
  // callback.
  Resources::LoadTextAsync(name, [name, done = std::move(done)](std::optional<std::string> text) {
    done(text ? std::make_shared<TextAsset>(name, std::move(*text)) : nullptr);
  });
}

void ResourceKind<std::vector<uint8_t>>::LoadAsync(
    const std::string& name, std::function<void(std::shared_ptr<std::vector<uint8_t>>)> done) {
  Resources::LoadBytesAsync(
      name, [done = std::move(done)](std::optional<std::vector<uint8_t>> bytes) {
        done(bytes ? std::make_shared<std::vector<uint8_t>>(std::move(*bytes)) : nullptr);
      });
}

void ResourceKind<Texture2D>::LoadAsync(const std::string& name,
                                        std::function<void(std::shared_ptr<Texture2D>)> done) {
  Resources::LoadBytesAsync(
      name, [name, done = std::move(done)](std::optional<std::vector<uint8_t>> bytes) {
        if (!bytes) {
          done(nullptr);
          return;
        }
        std::string error;
        auto texture = Texture2D::Decode(*bytes, &error);
        // Undecodable bytes also end as null, which DOLoadRes reports as NotFound; this log line
        // tells them from an absent resource.
        if (!texture) Log::Error("Resources: " + name + " is not an image: " + error);
        done(std::move(texture));
      });
}

}  // namespace hs
