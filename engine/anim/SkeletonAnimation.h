#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/FieldTraits.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace hs {

class GameObject;
class FieldContext;
class Value;

// One animated property of one object below the skeleton.
enum class AnimProperty { Position, Rotation, Scale, Color, Alpha, Sprite, Active };

// How a channel goes from one key to the next.
enum class AnimCurve { Linear, Step, Smooth };

struct AnimKey {
  float time = 0;
  float v[4] = {0, 0, 0, 0};  // position x y z, rotation z, scale x y, colour r g b a, alpha
  std::string text;           // sprite source
  bool flag = false;          // active
};

struct AnimChannel {
  std::string path;  // below the skeleton's object; "" is the object itself
  AnimProperty property = AnimProperty::Rotation;
  AnimCurve curve = AnimCurve::Linear;
  std::vector<AnimKey> keys;  // ascending time
};

struct AnimClip {
  float duration = 0;
  std::vector<AnimChannel> channels;
};

// A skeleton's clips by name (what a character "is" to the animation side);
// shared between copies, swapped whole by SetSkeletonData.
struct SkeletonData {
  std::map<std::string, AnimClip, std::less<>> clips;
  // Parses the "clips" object of a piece (errors go to ctx).
  static bool Read(const Value& v, SkeletonData& out, const FieldContext& ctx);
};

// A skeleton data set in a file: an inline clips object, or the path of a
// skeleton in the same file whose clips it shares ("Characters/Cat").
using SkeletonDataAsset = std::shared_ptr<const SkeletonData>;
template <>
struct FieldTraits<SkeletonDataAsset> {
  static bool Read(const Value& v, SkeletonDataAsset& out, const FieldContext& ctx);
};

// Our skeletal animation: named clips of keyframed tracks on the objects below
// this one. In a piece:
//   { "type": "SkeletonAnimation", "animation": "idle", "loop": true, "timeScale": 1,
//     "clips": { "2": { "duration": 1.2, "tracks": [
//       { "path": "Arm", "rotation": [[0, 0], [0.6, 40], [1.2, 0]] },
//       { "path": "Arm/Hand", "position": [[0, 0, 0], [1.2, 0.5, 0.2]], "curve": "smooth" },
//       { "path": "Face", "sprite": [[0, "emoji:🙂"], [0.6, "emoji:😮"]] },
//       { "path": "Star", "active": [[0, false], [0.3, true]], "alpha": [[0.3, 0], [0.6, 1]] },
//       { "path": "", "scale": [[0, 1], [0.6, [1.2, 0.8]], [1.2, 1]],
//         "color": [[0, "#ffffff"], [1.2, [1, 0.5, 0.5, 1]]] } ] } } }
// Keys are [time, value]: position [x, y(, z)], rotation degrees, scale s or
// [sx, sy], colour [r, g, b(, a)] or "#rrggbb(aa)", alpha 0..1, sprite source,
// active bool. "curve" is linear (default), step or smooth. "duration" defaults
// to the last key. Colour, alpha and sprite act on the target's renderer.
//
// Each track index plays one clip at a time (higher indexes apply last and win
// where they touch the same property). Time runs on Time::deltaTime × timeScale.
// Properties a clip touched go back to where they started (the setup pose) when
// another clip replaces it on that track.
class SkeletonAnimation : public Component {
  HS_COMPONENT(SkeletonAnimation)

 public:
  // Plays `name` on `track` from its start; false (and a logged warning, the
  // current clip untouched) when there is no such clip.
  bool SetAnimation(int track, const std::string& name, bool loop);
  // Queues `name` to start `delay` seconds after the current clip of `track`
  // ends (for a looping clip: after its current loop); plays at once when the
  // track is empty.
  bool AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  // Stops a track (its pose stays).
  void ClearTrack(int track);
  void ClearTracks();

  bool HasAnimation(const std::string& name) const;
  // Length in seconds of a clip; empty for an unknown name (callers log and skip).
  std::optional<float> Duration(const std::string& name) const;
  std::vector<std::string> AnimationNames() const;

  // Clip playing on a track ("" when none) and its time in seconds.
  std::string AnimationName(int track = 0) const;
  float TrackTime(int track = 0) const;
  bool IsLooping(int track = 0) const;
  // A non-looping clip that reached its end (and nothing queued after it).
  bool IsComplete(int track = 0) const;

  float timeScale() const { return timeScale_; }
  void timeScale(float s) { timeScale_ = s; }

  // Called when a clip reaches its end (each loop of a looping clip).
  using CompleteHandler = std::function<void(int track, const std::string& name)>;
  void OnComplete(CompleteHandler h) { complete_.fn = std::move(h); }

  // Sets the sprite-mask interaction of every renderer below this object.
  void maskInteraction(SpriteMaskInteraction m);
  SpriteMaskInteraction maskInteraction() const { return mask_; }

  const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
  // New clips; the tracks are cleared and the setup pose restored.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  // Back to the setup pose and the starting animation ("animation" / "loop").
  void Initialize();

  // Piece fields.
  const std::string& startingAnimation() const { return startName_; }
  void startingAnimation(std::string name) { startName_ = std::move(name); }
  bool startingLoop() const { return startLoop_; }
  void startingLoop(bool loop) { startLoop_ = loop; }

  // Advances the tracks by `seconds` (already scaled) and applies the pose.
  void Advance(float seconds);

 protected:
  void Awake() override;
  void Update() override;

  // Colour, alpha and sprite go through these (the UI variant overrides them).
  virtual bool ReadColor(GameObject& target, Color& out) const;
  virtual void WriteColor(GameObject& target, Color c);
  virtual bool ReadSprite(GameObject& target, std::string& out) const;
  virtual void WriteSprite(GameObject& target, const std::string& source);
  virtual void ApplyMaskInteraction(SpriteMaskInteraction m);

 private:
  struct Entry {
    std::string name;
    const AnimClip* clip = nullptr;
    bool loop = false;
    float delay = 0;
  };
  struct TrackState {
    Entry current;
    float time = 0;
    bool complete = false;
    std::vector<Entry> queue;
  };
  struct Setup {
    Ref<GameObject> target;
    AnimProperty property;
    AnimKey value;
  };
  // A handler is not carried into copies: it belongs to whoever set it.
  struct Handler {
    CompleteHandler fn;
    Handler() = default;
    Handler(const Handler&) {}
    Handler& operator=(const Handler&) { return *this; }
  };

  void Begin(TrackState& t, Entry e);
  void Apply();
  void ApplyChannel(const AnimChannel& ch, float time);
  void RestoreSetup(const AnimClip* clip);
  GameObject* Target(const std::string& path) const;
  void RememberSetup(GameObject& g, AnimProperty p);
  AnimKey Current(GameObject& g, AnimProperty p) const;
  void Write(GameObject& g, AnimProperty p, const AnimKey& k);
  const AnimClip* FindClip(const std::string& name) const;

  std::shared_ptr<const SkeletonData> data_ = std::make_shared<SkeletonData>();
  std::map<int, TrackState> tracks_;
  std::vector<Setup> setup_;
  std::string startName_;
  bool startLoop_ = true;
  float timeScale_ = 1;
  SpriteMaskInteraction mask_ = SpriteMaskInteraction::None;
  Handler complete_;
};

}  // namespace hs
