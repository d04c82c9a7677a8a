#pragma once
// What a type needs to be read from scene and piece files, without the
// registry's templates: FieldContext (where a value sits, and its errors),
// FieldTraits<T> (how a T is read; specialise it next to a type) and
// EnumNames<E> (an enum's names in files). Headers that only teach the
// loader a type include this; the registry itself is
// engine/assets/ComponentRegistry.h.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace hs {

class Component;
class GameObject;
class Value;

// Where a value being read sits (file and JSON pointer), and the sink for
// errors about it. One per loaded file; child contexts share its state.
class FieldContext {
 public:
  struct Shared;
  FieldContext(std::shared_ptr<Shared> shared, std::string pointer);

  const std::string& file() const;
  const std::string& pointer() const { return pointer_; }
  FieldContext Child(std::string_view key) const;
  FieldContext Child(size_t index) const;

  // Records "<file>: <pointer>: <problem>"; the load fails.
  void Error(const std::string& problem) const;
  // Reports a value of the wrong type: "expected <what>, got <type of v>".
  bool TypeError(const char* what, const Value& v) const;
  bool failed() const;

  // Resolves `path` once the file's tree is built; `assign` receives the object
  // and the component named after ':' (null without one) and returns an
  // error text, or empty when it took the target.
  using RefAssign = std::function<std::string(GameObject* object, Component* named)>;
  void DeferRef(const std::string& path, RefAssign assign) const;
  // Runs after every reference is resolved (event bindings check their methods).
  void DeferLate(std::function<void()> fn) const;

  Shared& shared() const { return *shared_; }

 private:
  std::shared_ptr<Shared> shared_;
  std::string pointer_;
};

bool ReadRecord(const std::type_info& type, void* record, const Value& v, const FieldContext& ctx);

// Reads a T from a Value; false (after ctx.Error) when the value does not fit.
// The primary template reads records registered with ComponentRegistry::Record.
template <class T, class Enable = void>
struct FieldTraits {
  static bool Read(const Value& v, T& out, const FieldContext& ctx) {
    return ReadRecord(typeid(T), &out, v, ctx);
  }
};

// Names of an enum's values for files ("NORMAL"); integers are always accepted.
template <class E>
struct EnumNames {
  static constexpr bool kDefined = false;
  static const std::vector<std::pair<const char*, E>>& List() {
    static const std::vector<std::pair<const char*, E>> none;
    return none;
  }
};

template <class T>
bool ReadField(const Value& v, T& out, const FieldContext& ctx) {
  return FieldTraits<T>::Read(v, out, ctx);
}

}  // namespace hs
