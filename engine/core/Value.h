#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace hs {

// A small self-describing data tree (null, bool, integer, number, string, array,
// object with keys in insertion order). Scene files, settings and save records
// pass through it; JSON and CBOR live only in Value.cpp so that the heavy
// codec header stays out of everything else.
class Value {
 public:
  // Deepest nesting of arrays and objects the parsers accept.
  static constexpr int kMaxDepth = 512;
  enum class Type { Null, Bool, Int, Float, String, Array, Object };
  using Array = std::vector<Value>;
  using Member = std::pair<std::string, Value>;
  using Members = std::vector<Member>;

  Value() = default;
  Value(std::nullptr_t) {}                            // NOLINT
  Value(bool b) : v_(b) {}                            // NOLINT
  Value(int i) : v_(static_cast<int64_t>(i)) {}       // NOLINT
  Value(int64_t i) : v_(i) {}                         // NOLINT
  Value(uint32_t i) : v_(static_cast<int64_t>(i)) {}  // NOLINT
  Value(double d) : v_(d) {}                          // NOLINT
  Value(float d) : v_(static_cast<double>(d)) {}      // NOLINT
  Value(const char* s) : v_(std::string(s)) {}        // NOLINT
  Value(std::string s) : v_(std::move(s)) {}          // NOLINT
  Value(std::string_view s) : v_(std::string(s)) {}   // NOLINT
  Value(Array a) : v_(std::move(a)) {}                // NOLINT
  static Value MakeObject() {
    Value v;
    v.v_ = Members{};
    return v;
  }
  static Value MakeArray() { return Value(Array{}); }

  Type type() const { return static_cast<Type>(v_.index()); }
  bool IsNull() const { return type() == Type::Null; }
  bool IsBool() const { return type() == Type::Bool; }
  bool IsInt() const { return type() == Type::Int; }
  bool IsNumber() const { return type() == Type::Int || type() == Type::Float; }
  bool IsString() const { return type() == Type::String; }
  bool IsArray() const { return type() == Type::Array; }
  bool IsObject() const { return type() == Type::Object; }
  static const char* TypeName(Type t);

  // Readers return the fallback when the value is of another type.
  bool AsBool(bool fallback = false) const;
  int64_t AsInt(int64_t fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }
  const std::string& AsString() const;  // empty for non-strings
  const Array& AsArray() const;         // empty for non-arrays
  Array& AsArrayMutable();
  const Members& AsMembers() const;  // empty for non-objects

  // Objects.
  const Value* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // Missing keys read as null.
  const Value& operator[](std::string_view key) const;
  Value& Set(std::string key, Value v);
  bool Erase(std::string_view key);
  // Arrays.
  const Value& operator[](size_t i) const;
  void PushBack(Value v);
  size_t size() const;

  bool operator==(const Value& o) const { return v_ == o.v_; }

  // JSON text. On failure returns null and sets `error` (with the byte offset);
  // nesting deeper than kMaxDepth is a failure.
  static Value ParseJson(std::string_view text, std::string* error = nullptr);
  std::string ToJson(int indent = -1) const;
  // CBOR (RFC 8949). The reader takes the first item and ignores any bytes after it.
  std::vector<uint8_t> ToCbor() const;
  static Value FromCbor(const std::vector<uint8_t>& bytes, std::string* error = nullptr);

 private:
  friend class ValueBuilder;
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> v_;
};

}  // namespace hs
