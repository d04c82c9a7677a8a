#pragma once
// LevelCheck: what a level kind's content checks (LevelKind::check) work
// with: the piece's root and its objects, its steps, and the place its
// problems go, each said at the object it is about. The content validator
// makes one per piece.
#include <functional>
#include <string>
#include <vector>

namespace hs {

class GameObject;
class SkeletonAnimation;
class Level;
class Transform;
class Value;

class LevelCheck {
 public:
  // Takes a problem and the object it is about (null: the piece as a whole).
  using Sink = std::function<void(const std::string& problem, const GameObject* at)>;

  LevelCheck(GameObject& root, Sink sink);

  GameObject& root() const { return root_; }
  // Every object of the piece, the root first, depth first.
  const std::vector<GameObject*>& objects() const { return objects_; }
  // The piece's "solution" and "wrong" steps (null values when it has none).
  const Value& solution() const;
  const Value& wrong() const;

  void Add(const std::string& problem, const GameObject* at = nullptr);
  // `anim` (when set) has the clip `clip`, which the level will play.
  void ExpectClip(const SkeletonAnimation* anim, const std::string& clip, const std::string& why);
  // The hint marker of a target (when it has one) waits hidden for the hint.
  void ExpectHiddenMarker(const Transform* target, const std::string& what);
  // A kind without hint targets shows its "hint" object when a hint is bought:
  // there is one, and it is hidden until then.
  void ExpectHintArt(const Level& level);

  // "\"Cat\"": an object's name as the problems quote it.
  static std::string Quoted(const GameObject* g);

 private:
  GameObject& root_;
  Sink sink_;
  std::vector<GameObject*> objects_;
};

}  // namespace hs
