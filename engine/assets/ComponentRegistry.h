#pragma once
// The component registry: how scene and piece files (content/*.json) turn into
// components.
//
// For each component type it knows a factory, the fields a file may set, the
// methods an event binding (engine/assets/Action.h) may call, and its base type
// (fields and methods are inherited along the chain). Copies for Instantiate
// go through Component::Clone (HS_COMPONENT), not through the registry.
//
// HOW A MODULE REGISTERS ITS COMPONENTS (explicit calls, no static registrars:
// hs_engine and hs_game are static libraries, and the linker drops an object
// file that nothing references, registrar and all).
//
//  1. In the module's own .cpp (e.g. engine/render/RenderComponents.cpp) define
//       void RegisterRenderComponents(ComponentRegistry& r) {
//         r.Add<SpriteRenderer>()
//             .Field("sprite", &SpriteRenderer::sprite)          // setter P(value)
//             .Field("order", &SpriteRenderer::sortingOrder)
//             .Custom("size", [](SpriteRenderer& s, const Value& v, FieldContext& c) {...});
//         r.Add<Level>()
//             .Field("timeAppearPopupWin", &Level::timeAppearPopupWin)  // public field
//             .Field("showAnim", &Level::showAnim)   // std::vector<Ref<SkeletonAnimation>>
//             .Method("RightOption", &Level::RightOption);
//         r.Add<LevelDrag>().Base<Level>().Field("distance", &LevelDrag::distance);
//         r.Record<MainItem>("MainItem").Field("transform", &MainItem::transform);
//       }
//  2. Engine modules: declare the function in the module's own header (e.g.
//     engine/render/RenderComponents.h) and add one call to it in the engine's
//     composition root, RegisterEngineComponents() (engine/boot/EngineComponents.cpp):
//     the registry itself, low in the layers, knows no module above it.
//  3. The game: game code defines its own RegisterGameComponents(ComponentRegistry&).
//     Whatever loads files calls both once at start-up (app/main.cpp, the tests'
//     main and fixtures, the benchmarks) through ComponentRegistry::Instance().Use(fn):
//     Use() runs each distinct function once, so calling it again is harmless.
//
// Field types understood out of the box (FieldTraits, engine/assets/FieldTraits.h): bool, integers,
// float/double, std::string, Vec2, Vec3, Color ([r,g,b(,a)] 0..1 or "#rrggbb(aa)"),
// Value (kept raw), enums (integer, or names when EnumNames<E> is specialised),
// std::vector<T>, std::optional<T>, Ref<T> (a path, see below), Action (event
// bindings), and any record registered with Record<T>(). A module may add its
// own by specialising FieldTraits<T> next to its type (LayerMask does).
//
// References are paths inside the same file: "/" is the file's root object,
// "Apple" or "/Apple" its child, "Apple/Leaf" a grandchild; ":Type" picks a
// component by registered type name ("Apple:SpriteRenderer"). Ref<GameObject>
// takes the object, Ref<Transform> its transform, any other Ref<T> the first
// component of the object that is a T (or the named one, which must be a T).
// null leaves a reference empty. References resolve after the whole file is
// built, so they may point forward.
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/FieldTraits.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"

namespace hs {

class ComponentRegistry;
class ComponentType;
struct MethodInfo;

// A plain record read field by field (MainItem, WinLoseAnim...).
class RecordType {
 public:
  using Reader = std::function<bool(void* record, const Value& v, const FieldContext& ctx)>;
  const std::string& name() const { return name_; }
  bool Read(void* record, const Value& v, const FieldContext& ctx) const;
  void AddField(std::string name, Reader reader) { fields_.emplace_back(std::move(name), reader); }

 private:
  friend class ComponentRegistry;
  std::string name_;
  std::vector<std::pair<std::string, Reader>> fields_;
};

// An operation an event binding may call; `arg` is the binding's argument (null
// when it has none). argKind names the argument type it needs ("" for none).
struct MethodInfo {
  std::string name;
  std::string argKind;  // "", "bool", "integer", "number", "string", "value", "object"
  std::function<void(Component&, const Value& arg)> invoke;
  // Checks a binding's argument at load time; empty text when it fits.
  std::function<std::string(const Value& arg)> check;
};

class ComponentType {
 public:
  using FieldReader = std::function<bool(Component&, const Value&, const FieldContext&)>;

  const std::string& name() const { return name_; }
  const std::string& baseName() const { return base_; }
  std::unique_ptr<Component> Create() const { return factory_ ? factory_() : nullptr; }
  // Is this type `typeName` or derived from it?
  bool IsA(std::string_view typeName) const;
  // Looks along the base chain.
  const FieldReader* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
  const ComponentType* base() const;
  std::vector<std::string> FieldNames() const;  // own and inherited, for messages

 private:
  friend class ComponentRegistry;
  template <class C>
  friend class TypeBuilder;
  std::string name_, base_;
  std::function<std::unique_ptr<Component>()> factory_;
  std::map<std::string, FieldReader, std::less<>> fields_;
  std::map<std::string, MethodInfo, std::less<>> methods_;
  const ComponentRegistry* registry_ = nullptr;
};

namespace detail {
template <class T>
struct MemberOf;
template <class C, class F>
struct MemberOf<F C::*> {
  using Class = C;
  using Type = F;
};
template <class A>
using ArgOf = std::remove_cvref_t<A>;
template <class T>
std::string CheckArg(const Value& arg);
template <class T>
T ConvertArg(const Value& arg);
}  // namespace detail

// Fluent registration of one component type C.
template <class C>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& t) : t_(t) {}

  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, C>);
    t_.base_ = B::kTypeName;
    return *this;
  }
  // A public data member: .Field("distance", &LevelDrag::distance).
  template <class F, class Owner>
  requires(std::is_base_of_v<Owner, C> &&
           !std::is_function_v<F>) TypeBuilder& Field(const char* name, F Owner::*member) {
    t_.fields_[name] = [member](Component& c, const Value& v, const FieldContext& ctx) {
      return ReadField(v, static_cast<C&>(c).*member, ctx);
    };
    return *this;
  }
  // A setter P(value): .Field("radius", &CircleCollider2D::radius). Overloaded
  // accessors resolve to the one-argument form.
  template <class F, class R, class Owner>
  requires std::is_base_of_v<Owner, C> TypeBuilder& Field(const char* name, R (Owner::*setter)(F)) {
    t_.fields_[name] = [setter](Component& c, const Value& v, const FieldContext& ctx) {
      std::remove_cvref_t<F> value{};
      if (!ReadField(v, value, ctx)) return false;
      (static_cast<C&>(c).*setter)(std::move(value));
      return true;
    };
    return *this;
  }
  // Anything else: fn(C&, const Value&, const FieldContext&) -> bool.
  template <class Fn>
  TypeBuilder& Custom(const char* name, Fn fn) {
    t_.fields_[name] = [fn](Component& c, const Value& v, const FieldContext& ctx) -> bool {
      return fn(static_cast<C&>(c), v, ctx);
    };
    return *this;
  }
  // A method for event bindings: void() or void(A) with A readable as a
  // bool / integer / number / string / Value.
  template <class R, class Owner>
  requires std::is_base_of_v<Owner, C> TypeBuilder& Method(const char* name, R (Owner::*fn)()) {
    MethodInfo& m = t_.methods_[name];
    m.name = name;
    m.invoke = [fn](Component& c, const Value&) { (static_cast<C&>(c).*fn)(); };
    m.check = [](const Value& arg) -> std::string {
      return arg.IsNull() ? std::string() : std::string("takes no argument");
    };
    return *this;
  }
  template <class R, class A, class Owner>
  requires std::is_base_of_v<Owner, C> TypeBuilder& Method(const char* name, R (Owner::*fn)(A)) {
    using Arg = detail::ArgOf<A>;
    MethodInfo& m = t_.methods_[name];
    m.name = name;
    m.invoke = [fn](Component& c, const Value& arg) {
      (static_cast<C&>(c).*fn)(detail::ConvertArg<Arg>(arg));
    };
    m.check = [](const Value& arg) { return detail::CheckArg<Arg>(arg); };
    return *this;
  }
  // A method given as fn(C&, const Value& arg); accepts any argument.
  template <class Fn>
  TypeBuilder& MethodFn(const char* name, Fn fn) {
    MethodInfo& m = t_.methods_[name];
    m.name = name;
    m.argKind = "value";
    m.invoke = [fn](Component& c, const Value& arg) { fn(static_cast<C&>(c), arg); };
    m.check = [](const Value&) { return std::string(); };
    return *this;
  }

 private:
  ComponentType& t_;
};

// Fluent registration of a plain record R.
template <class R>
class RecordBuilder {
 public:
  explicit RecordBuilder(RecordType& t) : t_(t) {}
  template <class F>
  RecordBuilder& Field(const char* name, F R::*member) {
    t_.AddField(name, [member](void* r, const Value& v, const FieldContext& ctx) {
      return ReadField(v, static_cast<R*>(r)->*member, ctx);
    });
    return *this;
  }

 private:
  RecordType& t_;
};

class ComponentRegistry {
 public:
  // The process-wide registry: empty until the registration functions run
  // (RegisterEngineComponents, engine/boot/EngineComponents.h).
  static ComponentRegistry& Instance();

  template <class C>
  TypeBuilder<C> Add(std::string name = C::kTypeName) {
    static_assert(std::is_base_of_v<Component, C>);
    ComponentType& t = types_[name];
    t.name_ = name;
    t.registry_ = this;
    if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
      t.factory_ = [] { return std::unique_ptr<Component>(std::make_unique<C>()); };
    return TypeBuilder<C>(t);
  }
  template <class R>
  RecordBuilder<R> Record(std::string name) {
    RecordType& t = records_[std::type_index(typeid(R))];
    t.name_ = std::move(name);
    return RecordBuilder<R>(t);
  }

  const ComponentType* Find(std::string_view typeName) const;
  const RecordType* FindRecord(const std::type_info& type) const;
  // The registered type of a live component (by its TypeName()).
  const ComponentType* TypeOf(const Component& c) const { return Find(c.TypeName()); }
  std::vector<std::string> TypeNames() const;

  // Runs a module's registration function once (repeat calls do nothing).
  void Use(void (*registerFn)(ComponentRegistry&));

 private:
  ComponentRegistry() = default;
  std::map<std::string, ComponentType, std::less<>> types_;
  std::map<std::type_index, RecordType> records_;
  std::vector<void (*)(ComponentRegistry&)> used_;
};

// ---- FieldTraits for the common types -------------------------------------

template <>
struct FieldTraits<bool> {
  static bool Read(const Value& v, bool& out, const FieldContext& ctx) {
    if (!v.IsBool()) return ctx.TypeError("a boolean", v);
    out = v.AsBool();
    return true;
  }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(const Value& v, T& out, const FieldContext& ctx) {
    int64_t i = 0;
    if (v.IsInt()) {
      i = v.AsInt();
    } else if (v.type() == Value::Type::Float) {
      // Whole numbers written as 2.0 are integers too.
      double d = v.AsDouble();
      if (!(d >= -9.2e18 && d <= 9.2e18) || d != static_cast<double>(static_cast<int64_t>(d)))
        return ctx.TypeError("an integer", v);
      i = static_cast<int64_t>(d);
    } else {
      return ctx.TypeError("an integer", v);
    }
    using L = std::numeric_limits<T>;
    if constexpr (std::is_signed_v<T>) {
      if (i < static_cast<int64_t>(L::min()) || i > static_cast<int64_t>(L::max()))
        return OutOfRange(i, ctx);
    } else {
      if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(L::max()))
        return OutOfRange(i, ctx);
    }
    out = static_cast<T>(i);
    return true;
  }
  static bool OutOfRange(int64_t i, const FieldContext& ctx) {
    ctx.Error("the integer " + std::to_string(i) + " is out of range");
    return false;
  }
};

// A finite number that fits a float; false (and an error) otherwise.
bool ReadFloat(const Value& v, float& out, const FieldContext& ctx);

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool Read(const Value& v, T& out, const FieldContext& ctx) {
    float f = 0;
    if (!ReadFloat(v, f, ctx)) return false;
    out = static_cast<T>(f);
    return true;
  }
};

template <>
struct FieldTraits<std::string> {
  static bool Read(const Value& v, std::string& out, const FieldContext& ctx) {
    if (!v.IsString()) return ctx.TypeError("a string", v);
    out = v.AsString();
    return true;
  }
};

template <>
struct FieldTraits<Value> {
  static bool Read(const Value& v, Value& out, const FieldContext&) {
    out = v;
    return true;
  }
};

// [x, y]; a Vec3 also takes [x, y, z].
template <>
struct FieldTraits<Vec2> {
  static bool Read(const Value& v, Vec2& out, const FieldContext& ctx);
};
template <>
struct FieldTraits<Vec3> {
  static bool Read(const Value& v, Vec3& out, const FieldContext& ctx);
};
template <>
struct FieldTraits<Color> {
  static bool Read(const Value& v, Color& out, const FieldContext& ctx);
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(const Value& v, E& out, const FieldContext& ctx) {
    if (v.IsInt()) {
      out = static_cast<E>(v.AsInt());
      return true;
    }
    if (v.IsString() && EnumNames<E>::kDefined) {
      for (const auto& [name, value] : EnumNames<E>::List())
        if (v.AsString() == name) {
          out = value;
          return true;
        }
      std::string names;
      for (const auto& [name, value] : EnumNames<E>::List())
        names += (names.empty() ? "" : ", ") + std::string(name);
      ctx.Error("unknown value \"" + v.AsString() + "\" (one of " + names + ")");
      return false;
    }
    return ctx.TypeError(EnumNames<E>::kDefined ? "an integer or a name" : "an integer", v);
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static bool Read(const Value& v, std::vector<T>& out, const FieldContext& ctx) {
    if (!v.IsArray()) return ctx.TypeError("an array", v);
    // Sized first: deferred references keep pointers to the elements.
    out.clear();
    out.resize(v.size());
    bool ok = true;
    for (size_t i = 0; i < v.size(); ++i) ok = ReadField(v[i], out[i], ctx.Child(i)) && ok;
    return ok;
  }
};

template <class T>
struct FieldTraits<std::optional<T>> {
  static bool Read(const Value& v, std::optional<T>& out, const FieldContext& ctx) {
    if (v.IsNull()) {
      out.reset();
      return true;
    }
    out.emplace();
    return ReadField(v, *out, ctx);
  }
};

namespace detail {
template <class T>
const char* RefLabel() {
  if constexpr (requires { T::kTypeName; })
    return T::kTypeName;
  else if constexpr (std::is_same_v<T, GameObject>)
    return "GameObject";
  else
    return "Component";
}
Component* FirstComponent(GameObject* g);  // the first one that is not the Transform
// Picks what a Ref<T> points at on a resolved object.
template <class T>
Object* RefTarget(GameObject* g, Component* named) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return named ? nullptr : g;
  } else if constexpr (std::is_same_v<T, Object>) {
    return named ? static_cast<Object*>(named) : static_cast<Object*>(g);
  } else if constexpr (std::is_same_v<T, Transform>) {
    return named ? dynamic_cast<Transform*>(named) : g->transform();
  } else if constexpr (std::is_same_v<T, Component>) {
    return named ? named : FirstComponent(g);
  } else {
    if (named) return dynamic_cast<T*>(named);
    return g->GetComponent<T>();
  }
}
std::string DescribeRefMiss(const std::string& path, const char* wanted, Component* named);
}  // namespace detail

template <class T>
struct FieldTraits<Ref<T>> {
  static bool Read(const Value& v, Ref<T>& out, const FieldContext& ctx) {
    out = nullptr;
    if (v.IsNull()) return true;
    if (!v.IsString()) return ctx.TypeError("a reference path", v);
    Ref<T>* slot = &out;
    std::string path = v.AsString();
    ctx.DeferRef(path, [slot, path](GameObject* g, Component* named) -> std::string {
      Object* o = detail::RefTarget<T>(g, named);
      if (!o) return detail::DescribeRefMiss(path, detail::RefLabel<T>(), named);
      *slot = static_cast<T*>(o);
      return {};
    });
    return true;
  }
};

namespace detail {
template <class T>
std::string CheckArg(const Value& arg) {
  if constexpr (std::is_same_v<T, Value>) {
    return {};
  } else if constexpr (std::is_same_v<T, bool>) {
    return arg.IsBool() ? std::string() : std::string("needs a boolean argument");
  } else if constexpr (std::is_integral_v<T>) {
    if (!arg.IsInt()) return "needs an integer argument";
    if (arg.AsInt() < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        (arg.AsInt() > 0 &&
         static_cast<uint64_t>(arg.AsInt()) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
      return "needs an integer argument in range";
    return {};
  } else if constexpr (std::is_enum_v<T>) {
    return arg.IsInt() ? std::string() : std::string("needs an integer argument");
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!arg.IsNumber()) return "needs a number argument";
    double d = arg.AsDouble();
    return (d >= -3.4e38 && d <= 3.4e38) ? std::string() : std::string("needs a number in range");
  } else if constexpr (std::is_same_v<T, std::string>) {
    return arg.IsString() ? std::string() : std::string("needs a string argument");
  } else {
    static_assert(sizeof(T) == 0, "event binding arguments are bool, integer, number, string");
  }
}
template <class T>
T ConvertArg(const Value& arg) {
  if constexpr (std::is_same_v<T, Value>) {
    return arg;
  } else if constexpr (std::is_same_v<T, bool>) {
    return arg.AsBool();
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return static_cast<T>(arg.AsInt());
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(arg.AsDouble());
  } else {
    return arg.AsString();
  }
}
}  // namespace detail

}  // namespace hs
