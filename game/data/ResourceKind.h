#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hs {

class TextAsset;
class Texture2D;

// How FileExtend::DOLoadRes loads one kind of packaged resource by name. A
// kind is supported when it has a specialisation (here, or beside its type,
// as game/audio does for AudioClip) whose LoadAsync hands the asset, or null
// when there is none, to `done` on the main thread.
template <class T>
struct ResourceKind {
  static constexpr bool kSupported = false;
};

template <>
struct ResourceKind<TextAsset> {
  static constexpr bool kSupported = true;
  static void LoadAsync(const std::string& name,
                        std::function<void(std::shared_ptr<TextAsset>)> done);
};

// Byte arrays are read as the file's raw bytes.
template <>
struct ResourceKind<std::vector<uint8_t>> {
  static constexpr bool kSupported = true;
  static void LoadAsync(const std::string& name,
                        std::function<void(std::shared_ptr<std::vector<uint8_t>>)> done);
};

template <>
struct ResourceKind<Texture2D> {
  static constexpr bool kSupported = true;
  static void LoadAsync(const std::string& name,
                        std::function<void(std::shared_ptr<Texture2D>)> done);
};

}  // namespace hs
