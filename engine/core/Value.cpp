#include "engine/core/Value.h"

#include <nlohmann/json.hpp>

namespace hs {
namespace {
const std::string kEmptyString;
const Value::Array kEmptyArray;
const Value::Members kEmptyMembers;
const Value kNull;

using json = nlohmann::ordered_json;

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
      for (const auto& [k, e] : v.AsMembers()) o[k] = ToNl(e);
      return o;
    }
  }
  return nullptr;
}

Value FromNl(const json& j) {
  switch (j.type()) {
    case json::value_t::null:
      return Value();
    case json::value_t::boolean:
      return Value(j.get<bool>());
    case json::value_t::number_integer:
      return Value(j.get<int64_t>());
    case json::value_t::number_unsigned:
      return Value(static_cast<int64_t>(j.get<uint64_t>()));
    case json::value_t::number_float:
      return Value(j.get<double>());
    case json::value_t::string:
      return Value(j.get<std::string>());
    case json::value_t::array: {
      Value::Array a;
      a.reserve(j.size());
      for (const auto& e : j) a.push_back(FromNl(e));
      return Value(std::move(a));
    }
    case json::value_t::object: {
      Value o = Value::MakeObject();
      for (auto it = j.begin(); it != j.end(); ++it) o.Set(it.key(), FromNl(it.value()));
      return o;
    }
    default:
      return Value();
  }
}
}  // namespace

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
int64_t Value::AsInt(int64_t f) const {
  if (IsInt()) return std::get<int64_t>(v_);
  if (type() == Type::Float) return static_cast<int64_t>(std::get<double>(v_));
  return f;
}
double Value::AsDouble(double f) const {
  if (type() == Type::Float) return std::get<double>(v_);
  if (IsInt()) return static_cast<double>(std::get<int64_t>(v_));
  return f;
}
const std::string& Value::AsString() const {
  return IsString() ? std::get<std::string>(v_) : kEmptyString;
}
const Value::Array& Value::AsArray() const { return IsArray() ? std::get<Array>(v_) : kEmptyArray; }
Value::Array& Value::AsArrayMutable() {
  if (!IsArray()) v_ = Array{};
  return std::get<Array>(v_);
}
const Value::Members& Value::AsMembers() const {
  return IsObject() ? std::get<Members>(v_) : kEmptyMembers;
}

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
      m.erase(it);
      return true;
    }
  return false;
}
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

Value Value::ParseJson(std::string_view text, std::string* error) {
  try {
    return FromNl(json::parse(text.begin(), text.end()));
  } catch (const json::exception& e) {
    if (error) *error = e.what();
    return Value();
  }
}

std::string Value::ToJson(int indent) const { return ToNl(*this).dump(indent); }

std::vector<uint8_t> Value::ToCbor() const { return json::to_cbor(ToNl(*this)); }

Value Value::FromCbor(const std::vector<uint8_t>& bytes, std::string* error) {
  try {
    // Not strict: read the first item, ignore what follows it.
    return FromNl(json::from_cbor(bytes, /*strict=*/false));
  } catch (const json::exception& e) {
    if (error) *error = e.what();
    return Value();
  }
}

}  // namespace hs
