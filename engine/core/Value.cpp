/*
 * Reads and writes the Value tree as JSON and CBOR, and implements its typed reads and edits.
 * Parsing turns the library's events directly into a tree through ValueBuilder, while writing
 * copies the tree into a json document with ToNl and lets the library encode that. Both formats
 * share these two routes, so a change in how a type is mapped has to be made in both. Reads that
 * miss return a fallback or a shared empty constant, which lets lookups be chained without checks.
 */
#include "engine/core/Value.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

namespace hs {
namespace {
// The accessors return references, so a miss needs an object that outlives the call. These are
// const because callers everywhere share them.
const std::string kEmptyString;
const Value::Array kEmptyArray;
const Value::Members kEmptyMembers;
const Value kNull;

using json = nlohmann::ordered_json;

// Goes one call deeper for each level of nesting and copies the strings, so the source tree is
// left untouched.
json ToNl(const Value& v) {
  switch (v.type()) {
    case Value::Type::Null:
      return nullptr;
    case Value::Type::Bool:
      return v.AsBool();
    case Value::Type::Int:
      return v.AsInt();
    case Value::Type::Float:
      return v.AsDouble();
    case Value::Type::String:
      return v.AsString();
    case Value::Type::Array: {
      json a = json::array();
      for (const auto& e : v.AsArray()) a.push_back(ToNl(e));
      return a;
    }
    case Value::Type::Object: {
      json o = json::object();
      // ordered_json keeps insertion order, so members are written in the order they are stored.
      for (const auto& [k, e] : v.AsMembers()) o[k] = ToNl(e);
      return o;
    }
  }
  return nullptr;
}

}  // namespace

// Builds the tree straight from the parser's events, refusing nesting deeper
// than Value::kMaxDepth: the CBOR reader recurses per level, and a tree that
// deep would overflow the stack of whoever walks it next.
class ValueBuilder {
 public:
  using string_t = json::string_t;
  using binary_t = json::binary_t;
  std::string error;

  // Moves the root out, so it is called once, after sax_parse has returned true.
  Value Take() { return std::move(root_); }

  bool null() { return Add(Value()); }
  bool boolean(bool v) { return Add(Value(v)); }
  bool number_integer(json::number_integer_t v) { return Add(Value(static_cast<int64_t>(v))); }
  bool number_unsigned(json::number_unsigned_t v) { return Add(Value(static_cast<int64_t>(v))); }
  bool number_float(json::number_float_t v, const string_t&) { return Add(Value(v)); }
  bool string(string_t& v) { return Add(Value(std::move(v))); }
  bool binary(binary_t&) { return Add(Value()); }  // byte strings have no place in a tree
  bool start_object(std::size_t) { return Open(Value::MakeObject()); }
  // A key arrives just before its value. It waits in key_ until Add moves it into the new member.
  bool key(string_t& k) {
    key_ = std::move(k);
    return true;
  }
  // Repeated keys are merged once, when the object closes, so adding a member needs no search
  // through the earlier ones.
  bool end_object() {
    Value* obj = stack_.back();
    stack_.pop_back();
    Dedupe(std::get<Value::Members>(obj->v_));
    return true;
  }
  bool start_array(std::size_t) { return Open(Value::MakeArray()); }
  bool end_array() {
    stack_.pop_back();
    return true;
  }
  // Returning false makes sax_parse return false. When Open refuses a level the parse stops
  // without coming here, so the message set there stands.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    error = e.what();
    return false;
  }

 private:
  // Puts a value where the parse currently stands: the root when nothing is open, else the end of
  // the open array or a new member named key_. The address it returns is what Open pushes on the
  // stack.
  Value* Add(Value v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Value* top = stack_.back();
    if (top->IsArray()) {
      auto& a = std::get<Value::Array>(top->v_);
      a.push_back(std::move(v));
      return &a.back();
    }
    auto& m = std::get<Value::Members>(top->v_);
    m.emplace_back(std::move(key_), std::move(v));
    return &m.back().second;
  }
  bool Open(Value v) {
    // The stack holds the containers already open, so with 512 open the 513th is refused, before
    // it is added to the tree.
    if (stack_.size() >= static_cast<size_t>(Value::kMaxDepth)) {
      error = "nested deeper than " + std::to_string(Value::kMaxDepth) + " levels";
      return false;
    }
    // A parent does not grow while its child is open, so the pointer holds.
    stack_.push_back(Add(std::move(v)));
    return true;
  }
  // A repeated key keeps its first place and its last value, as before.
  static void Dedupe(Value::Members& m) {
    if (m.size() < 2) return;
    // The first pass keeps only views of the keys, so an object without repeats costs no string
    // copies and is left as it was.
    std::unordered_map<std::string_view, size_t> first;
    first.reserve(m.size());
    bool repeated = false;
    for (size_t i = 0; i < m.size(); ++i)
      if (!first.emplace(m[i].first, i).second) repeated = true;
    if (!repeated) return;
    Value::Members out;
    // This map owns its keys, because the originals are moved away below and views of them would
    // not survive. For a:1, b:2, a:3 it holds a at 0 and b at 1; the third member overwrites slot
    // 0, giving a:3, b:2.
    std::unordered_map<std::string, size_t> at;
    for (auto& [k, v] : m) {
      auto it = at.find(k);
      if (it != at.end()) {
        out[it->second].second = std::move(v);
      } else {
        // The key is copied here before the next line moves it, and out.size() is the index the
        // new member is about to take.
        at.emplace(k, out.size());
        out.emplace_back(std::move(k), std::move(v));
      }
    }
    m = std::move(out);
  }

  Value root_;
  std::vector<Value*> stack_;
  std::string key_;
};

const char* Value::TypeName(Type t) {
  switch (t) {
    case Type::Null:
      return "null";
    case Type::Bool:
      return "boolean";
    case Type::Int:
      return "integer";
    case Type::Float:
      return "number";
    case Type::String:
      return "string";
    case Type::Array:
      return "array";
    case Type::Object:
      return "object";
  }
  return "?";
}

bool Value::AsBool(bool f) const { return IsBool() ? std::get<bool>(v_) : f; }
// A float is cut toward zero: 2.9 reads as 2 and -2.9 as -2.
int64_t Value::AsInt(int64_t f) const {
  if (IsInt()) return std::get<int64_t>(v_);
  if (type() == Type::Float) return static_cast<int64_t>(std::get<double>(v_));
  return f;
}
// Integers beyond 2^53 may be rounded, since a double cannot hold them all.
double Value::AsDouble(double f) const {
  if (type() == Type::Float) return std::get<double>(v_);
  if (IsInt()) return static_cast<double>(std::get<int64_t>(v_));
  return f;
}
const std::string& Value::AsString() const {
  return IsString() ? std::get<std::string>(v_) : kEmptyString;
}
const Value::Array& Value::AsArray() const { return IsArray() ? std::get<Array>(v_) : kEmptyArray; }
// A value of another type is discarded and becomes an empty array, which is how PushBack can start
// from null.
Value::Array& Value::AsArrayMutable() {
  if (!IsArray()) v_ = Array{};
  return std::get<Array>(v_);
}
const Value::Members& Value::AsMembers() const {
  return IsObject() ? std::get<Members>(v_) : kEmptyMembers;
}

// Linear search in member order. The pointer holds only until the object's members change.
const Value* Value::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const auto& [k, v] : std::get<Members>(v_))
    if (k == key) return &v;
  return nullptr;
}
const Value& Value::operator[](std::string_view key) const {
  const Value* v = Find(key);
  return v ? *v : kNull;
}
// Anything but an object is replaced by an empty one first. An existing key keeps its place and
// gets the new value. Adding another member later can move the storage, so the returned reference
// should not be kept.
Value& Value::Set(std::string key, Value v) {
  if (!IsObject()) v_ = Members{};
  auto& m = std::get<Members>(v_);
  for (auto& [k, e] : m)
    if (k == key) return e = std::move(v);
  m.emplace_back(std::move(key), std::move(v));
  return m.back().second;
}
bool Value::Erase(std::string_view key) {
  if (!IsObject()) return false;
  auto& m = std::get<Members>(v_);
  for (auto it = m.begin(); it != m.end(); ++it)
    if (it->first == key) {
      // The erase invalidates the iterator, so the loop has to end here.
      m.erase(it);
      return true;
    }
  return false;
}
// AsArray is empty for other types, so indexing an object by number gives null just as an index
// past the end does.
const Value& Value::operator[](size_t i) const {
  const auto& a = AsArray();
  return i < a.size() ? a[i] : kNull;
}
void Value::PushBack(Value v) { AsArrayMutable().push_back(std::move(v)); }
size_t Value::size() const {
  if (IsArray()) return std::get<Array>(v_).size();
  if (IsObject()) return std::get<Members>(v_).size();
  return 0;
}

// The text "null" also yields a null Value, and `error` is written only on failure. A caller that
// must tell the two apart passes in an empty string and checks it afterwards.
Value Value::ParseJson(std::string_view text, std::string* error) {
  ValueBuilder b;
  if (!json::sax_parse(text.begin(), text.end(), &b, json::input_format_t::json)) {
    if (error) *error = b.error;
    return Value();
  }
  return b.Take();
}

// A negative indent gives one compact line; zero or more puts members on lines of their own.
std::string Value::ToJson(int indent) const {
  // Text that is not UTF-8 (from a CBOR file, say) is written with U+FFFD
  // rather than thrown about.
  return ToNl(*this).dump(indent, ' ', false, json::error_handler_t::replace);
}

std::vector<uint8_t> Value::ToCbor() const { return json::to_cbor(ToNl(*this)); }

// Uses the same builder as ParseJson, so the depth limit and the handling of repeated keys are the
// same.
Value Value::FromCbor(const std::vector<uint8_t>& bytes, std::string* error) {
  ValueBuilder b;
  // Not strict: read the first item, ignore what follows it.
  if (!json::sax_parse(bytes.begin(), bytes.end(), &b, json::input_format_t::cbor,
                       /*strict=*/false)) {
    if (error) *error = b.error;
    return Value();
  }
  return b.Take();
}

}  // namespace hs
