/*
 * Turns parsed values into component fields, records, references and method lookups. The registry
 * maps type names to ComponentType and C++ types to RecordType; the readers convert one value each
 * and report problems through a FieldContext. Contexts made with Child share one error list and
 * one queue of deferred work, and differ only in their pointer into the file. References are
 * queued while fields are read, and ResolveAll settles them against the finished object tree, so
 * it must run after the last field is read.
 */
#include "engine/assets/ComponentRegistry.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/assets/FieldContextShared.h"

namespace hs {
namespace {

// Escapes a key as JSON Pointer asks, so that a slash inside a key is not taken for a level:
// "a/b~c" becomes "a~1b~0c".
std::string EscapePointerToken(std::string_view key) {
  std::string out;
  for (char ch : key) {
    if (ch == '~')
      out += "~0";
    else if (ch == '/')
      out += "~1";
    else
      out += ch;
  }
  return out;
}

const char* Describe(const Value& v) {
  switch (v.type()) {
    case Value::Type::Null:
      return "null";
    case Value::Type::Bool:
      return "a boolean";
    case Value::Type::Int:
      return "an integer";
    case Value::Type::Float:
      return "a number";
    case Value::Type::String:
      return "a string";
    case Value::Type::Array:
      return "an array";
    case Value::Type::Object:
      return "an object";
  }
  return "?";
}

}  // namespace

// ---- FieldContext ----------------------------------------------------------

FieldContext::FieldContext(std::shared_ptr<Shared> shared, std::string pointer)
    : shared_(std::move(shared)), pointer_(std::move(pointer)) {}

const std::string& FieldContext::file() const { return shared_->file; }

// The child shares the errors and queues of its parent; only the pointer grows. Under "/a", the
// key "b/c" gives "/a/b~1c".
FieldContext FieldContext::Child(std::string_view key) const {
  return FieldContext(shared_, pointer_ + "/" + EscapePointerToken(key));
}
FieldContext FieldContext::Child(size_t index) const {
  return FieldContext(shared_, pointer_ + "/" + std::to_string(index));
}

void FieldContext::Error(const std::string& problem) const { shared_->AddError(pointer_, problem); }

// Always false, so that a reader can report and fail in one return statement.
bool FieldContext::TypeError(const char* what, const Value& v) const {
  Error(std::string("expected ") + what + ", got " + Describe(v));
  return false;
}

// Answers for the whole file, not only for this context's place in it.
bool FieldContext::failed() const { return !shared_->errors.empty(); }

// Keeps the current pointer with the path, so an error found during resolving still names the
// place where the reference was written.
void FieldContext::DeferRef(const std::string& path, RefAssign assign) const {
  shared_->refs.push_back({path, pointer_, std::move(assign)});
}

void FieldContext::DeferLate(std::function<void()> fn) const {
  shared_->late.push_back(std::move(fn));
}

void FieldContext::Shared::AddError(const std::string& pointer, const std::string& problem) {
  // Errors past the limit are dropped without notice, which bounds the report for a badly broken
  // file.
  if (errors.size() >= maxErrors) return;
  errors.push_back(file + ": " + (pointer.empty() ? std::string("/") : pointer) + ": " + problem);
}

// Splits the path at its last colon, walks to the object from the root, then looks for the named
// type on it: "Apple:SpriteRenderer" gives the object path "Apple" and the type "SpriteRenderer".
// Returns an empty text on success. After an error object may already be set, so callers must test
// the text first.
std::string ResolvePath(GameObject* root, const std::string& path, GameObject*& object,
                        Component*& named) {
  object = nullptr;
  named = nullptr;
  std::string objectPath = path, typeName;
  if (auto colon = path.rfind(':'); colon != std::string::npos) {
    objectPath = path.substr(0, colon);
    typeName = path.substr(colon + 1);
    if (typeName.empty()) return "reference \"" + path + "\" names no component type after ':'";
  }
  while (!objectPath.empty() && objectPath.front() == '/') objectPath.erase(0, 1);
  if (!root) return "reference \"" + path + "\" has no root to start from";
  Transform* t = root->transform();
  // Empty once the leading slashes are gone, as for "/" or "/:Level", means the root itself.
  if (!objectPath.empty()) {
    t = t->Find(objectPath);
    if (!t) return "reference \"" + path + "\" does not resolve: no object \"" + objectPath + "\"";
  }
  object = t->gameObject();
  if (!typeName.empty()) {
    const ComponentRegistry& reg = ComponentRegistry::Instance();
    // An unregistered type gets its own message, which tells a misspelt name from a component the
    // object lacks. Transform is accepted even when it is not registered.
    if (!reg.Find(typeName) && typeName != "Transform")
      return "reference \"" + path + "\": unknown component type \"" + typeName + "\"";
    for (const auto& c : object->components()) {
      if (c->IsDestroyed()) continue;
      const ComponentType* ct = reg.TypeOf(*c);
      // The component's own name or any registered base matches, so ":Level" also finds a
      // LevelDrag whose Base is Level. The first live match wins.
      if (std::string_view(c->TypeName()) == typeName || (ct && ct->IsA(typeName))) {
        named = c.get();
        break;
      }
    }
    if (!named)
      return "reference \"" + path + "\" does not resolve: \"" +
             (objectPath.empty() ? std::string("/") : objectPath) + "\" has no " + typeName;
  }
  return {};
}

void FieldContext::Shared::ResolveAll(GameObject* root) {
  // Moved out before the loop, since an assign function may queue more references and would
  // otherwise grow the vector being walked.
  auto pending = std::move(refs);
  refs.clear();
  for (auto& r : pending) {
    GameObject* object = nullptr;
    Component* named = nullptr;
    std::string err = ResolvePath(root, r.path, object, named);
    if (err.empty()) err = r.assign(object, named);
    if (!err.empty()) AddError(r.pointer, err);
  }
  // Late work starts after the loop over references, so it sees them filled in. The list is taken
  // only now, which includes work queued by the assign functions above.
  auto work = std::move(late);
  late.clear();
  for (auto& f : work) f();
}

namespace detail {
// Falls back to the transform when the object has no other live component.
Component* FirstComponent(GameObject* g) {
  for (const auto& c : g->components())
    if (c.get() != g->transform() && !c->IsDestroyed()) return c.get();
  return g->transform();
}

// With a named component the type was wrong; without one the object had nothing suitable.
std::string DescribeRefMiss(const std::string& path, const char* wanted, Component* named) {
  if (named) return "reference \"" + path + "\" is a " + named->TypeName() + ", not a " + wanted;
  return "reference \"" + path + "\" does not resolve: the object has no " + wanted;
}
}  // namespace detail

// ---- Readers of the common types ------------------------------------------

bool ReadFloat(const Value& v, float& out, const FieldContext& ctx) {
  if (!v.IsNumber()) return ctx.TypeError("a number", v);
  double d = v.AsDouble();
  // The limit lies just under the largest float, so the cast below cannot overflow; NaN and
  // infinity are refused first.
  if (!std::isfinite(d) || std::fabs(d) > 3.4e38) {
    ctx.Error("the number " + std::to_string(d) + " is out of range");
    return false;
  }
  out = static_cast<float>(d);
  return true;
}

namespace {
// The array out must have room for maxCount numbers. Elements the file leaves out keep the
// caller's defaults, and reading stops at the first bad number.
bool ReadFloats(const Value& v, float* out, size_t minCount, size_t maxCount,
                const FieldContext& ctx, const char* what) {
  if (!v.IsArray() || v.size() < minCount || v.size() > maxCount) return ctx.TypeError(what, v);
  for (size_t i = 0; i < v.size(); ++i)
    if (!ReadFloat(v[i], out[i], ctx.Child(i))) return false;
  return true;
}
}  // namespace

bool FieldTraits<Vec2>::Read(const Value& v, Vec2& out, const FieldContext& ctx) {
  // Read into a local, so out stays unchanged when an element is bad.
  float f[2] = {0, 0};
  if (!ReadFloats(v, f, 2, 2, ctx, "[x, y]")) return false;
  out = {f[0], f[1]};
  return true;
}

bool FieldTraits<Vec3>::Read(const Value& v, Vec3& out, const FieldContext& ctx) {
  // A missing z becomes 0 instead of keeping the old one: [4, 5] gives (4, 5, 0).
  float f[3] = {0, 0, 0};
  if (!ReadFloats(v, f, 2, 3, ctx, "[x, y] or [x, y, z]")) return false;
  out = {f[0], f[1], f[2]};
  return true;
}

bool FieldTraits<Color>::Read(const Value& v, Color& out, const FieldContext& ctx) {
  if (v.IsString()) {
    const std::string& s = v.AsString();
    bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#';
    // The cast matters: isxdigit is undefined for a negative char, which a non-ASCII byte may be.
    for (size_t i = 1; hex && i < s.size(); ++i)
      hex = std::isxdigit(static_cast<unsigned char>(s[i]));
    if (!hex) {
      ctx.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
      return false;
    }
    // Takes two hex digits at an offset past the '#': "#ff8000" gives ff = 1, 80 = 128/255 (about
    // 0.502) and 00 = 0, with alpha 1 as there is no fourth pair.
    auto byte = [&](size_t at) {
      return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.f;
    };
    out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.f};
    return true;
  }
  // Alpha defaults to opaque. The numbers are not clamped to 0..1.
  float f[4] = {0, 0, 0, 1};
  if (!ReadFloats(v, f, 3, 4, ctx, "a colour [r, g, b] or [r, g, b, a] (0..1) or \"#rrggbb\""))
    return false;
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

// Walks the members of the file's object, not the registered fields, so a field the file omits
// keeps the value the record already has.
bool RecordType::Read(void* record, const Value& v, const FieldContext& ctx) const {
  if (!v.IsObject()) return ctx.TypeError(("a " + name_ + " object").c_str(), v);
  bool ok = true;
  for (const auto& [key, value] : v.AsMembers()) {
    const Reader* reader = nullptr;
    // No early exit: if a name was added twice, the later reader wins.
    for (const auto& f : fields_)
      if (f.first == key) reader = &f.second;
    if (!reader) {
      std::string known;
      for (const auto& f : fields_) known += (known.empty() ? "" : ", ") + f.first;
      ctx.Child(key).Error("unknown field \"" + key + "\" of " + name_ + " (known: " + known + ")");
      ok = false;
      continue;
    }
    // The reader is called before ok is tested, so one bad field does not hide errors in the next.
    ok = (*reader)(record, value, ctx.Child(key)) && ok;
  }
  return ok;
}

// The record behind the void pointer must really be of the given type, because the field readers
// cast it back unchecked.
bool ReadRecord(const std::type_info& type, void* record, const Value& v, const FieldContext& ctx) {
  const RecordType* rt = ComponentRegistry::Instance().FindRecord(type);
  if (!rt) {
    ctx.Error("the field's type " + std::string(type.name()) + " has no reader (register it)");
    return false;
  }
  return rt->Read(record, v, ctx);
}

// ---- ComponentType / ComponentRegistry -------------------------------------

const ComponentType* ComponentType::base() const {
  // The base is found by name at each call, so it may be registered after the derived type. An
  // unregistered base simply ends the chain.
  return base_.empty() || !registry_ ? nullptr : registry_->Find(base_);
}

bool ComponentType::IsA(std::string_view typeName) const {
  // The guard stops the walk after 32 types, so base names that form a loop cannot hang it. The
  // lookups below use the same limit.
  int guard = 0;
  for (const ComponentType* t = this; t && guard < 32; t = t->base(), ++guard)
    if (t->name_ == typeName) return true;
  return false;
}

const ComponentType::FieldReader* ComponentType::FindField(std::string_view field) const {
  int guard = 0;
  // Searched from the derived type upwards, so a field registered again on a derived type hides
  // the base's.
  for (const ComponentType* t = this; t && guard < 32; t = t->base(), ++guard)
    if (auto it = t->fields_.find(field); it != t->fields_.end()) return &it->second;
  return nullptr;
}

// The pointer may be kept, as Action does: adding more methods to a std::map does not move
// existing entries.
const MethodInfo* ComponentType::FindMethod(std::string_view method) const {
  int guard = 0;
  for (const ComponentType* t = this; t && guard < 32; t = t->base(), ++guard)
    if (auto it = t->methods_.find(method); it != t->methods_.end()) return &it->second;
  return nullptr;
}

// Own names come first, then each base's; a name registered at two levels appears twice.
std::vector<std::string> ComponentType::FieldNames() const {
  std::vector<std::string> out;
  int guard = 0;
  for (const ComponentType* t = this; t && guard < 32; t = t->base(), ++guard)
    for (const auto& [name, reader] : t->fields_) out.push_back(name);
  return out;
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

const ComponentType* ComponentRegistry::Find(std::string_view typeName) const {
  auto it = types_.find(typeName);
  return it == types_.end() ? nullptr : &it->second;
}

const RecordType* ComponentRegistry::FindRecord(const std::type_info& type) const {
  // Matches the exact C++ type; a record's base class is not considered.
  auto it = records_.find(std::type_index(type));
  return it == records_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
  std::vector<std::string> out;
  for (const auto& [name, t] : types_) out.push_back(name);
  return out;
}

void ComponentRegistry::Use(void (*registerFn)(ComponentRegistry&)) {
  for (auto* f : used_)
    if (f == registerFn) return;
  // Noted before the call, so a registration function that reaches Use with itself again does not
  // recurse.
  used_.push_back(registerFn);
  registerFn(*this);
}

}  // namespace hs
