#pragma once
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Value.h"

namespace hs {

// Records (the save file's and the catalogs') list their fields once, in a
// template `static void Fields(IO& io, Self& self)`, and the same list both
// writes and reads them. A record is a map holding "$type" and every field by
// its name, so a reader can tell a record of another type from the one it wants.
// A missing field keeps its new value (older files still load); a field of the
// wrong type, or an integer out of range, is an error naming where it is.

template <class T>
concept Record = requires {
  T::kRecordType;
};

template <class T>
struct IsSharedRecord : std::false_type {};
template <class T>
struct IsSharedRecord<std::shared_ptr<T>> : std::bool_constant<Record<T>> {};

class RecordWriter {
 public:
  template <Record T>
  static Value Write(const T& record) {
    RecordWriter w;
    w.out_ = Value::MakeObject();
    w.out_.Set("$type", T::kRecordType);
    T::Fields(w, record);
    return std::move(w.out_);
  }

  template <class F>
  void operator()(std::string_view name, const F& field) {
    out_.Set(std::string(name), ToValue(field));
  }

 private:
  template <class F>
  static Value ToValue(const F& f) {
    if constexpr (std::is_enum_v<F>) {
      return Value(static_cast<int64_t>(f));
    } else if constexpr (std::is_same_v<F, float>) {
      // The shortest decimal that reads back as the same float, so 0.95f is
      // written as 0.95 and not 0.949999988079071.
      char buf[32];
      auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
      double d = 0;
      std::from_chars(buf, end, d);
      return Value(d);
    } else if constexpr (std::is_same_v<F, bool> || std::is_same_v<F, std::string> ||
                         std::is_floating_point_v<F>) {
      return Value(f);
    } else if constexpr (std::is_integral_v<F>) {
      return Value(static_cast<int64_t>(f));
    } else if constexpr (IsSharedRecord<F>::value) {
      return f ? Write(*f) : Value();
    } else if constexpr (Record<F>) {
      return Write(f);
    } else {
      // std::vector of any of the above
      Value::Array a;
      a.reserve(f.size());
      for (const auto& e : f) a.push_back(ToValue(e));
      return Value(std::move(a));
    }
  }
  Value out_;
};

class RecordReader {
 public:
  // Reads a record of type T from `v`. When `requireType` is set the map must
  // say "$type": T's name (the save file); otherwise a "$type" that is present
  // must still match (authored content may leave it out). `where` prefixes the
  // place named in errors ("/stages/3").
  template <Record T>
  static bool Read(const Value& v, T& out, std::string* error, bool requireType = true,
                   std::string where = "") {
    RecordReader r(error, requireType, std::move(where));
    r.ReadRecord(v, out);
    return r.ok_;
  }
  template <Record T>
  static std::shared_ptr<T> ReadShared(const Value& v, std::string* error, bool requireType = true,
                                       std::string where = "") {
    auto out = std::make_shared<T>();
    if (!Read(v, *out, error, requireType, std::move(where))) return nullptr;
    return out;
  }

  template <class F>
  void operator()(std::string_view name, F& field) {
    if (!ok_) return;
    const Value* v = current_->Find(name);
    if (!v) return;
    path_.push_back({name, 0});
    FromValue(*v, field);
    path_.pop_back();
  }

 private:
  // The place being read, kept as pieces and only spelled out for an error.
  struct Step {
    std::string_view name;  // empty for an array position
    size_t index;
  };

  RecordReader(std::string* error, bool requireType, std::string where)
      : error_(error), requireType_(requireType), prefix_(std::move(where)) {}

  std::string Where() const {
    std::string s = prefix_;
    for (const Step& p : path_) {
      s += '/';
      if (p.name.empty())
        s += std::to_string(p.index);
      else
        s += p.name;
    }
    return s.empty() ? std::string("/") : s;
  }
  bool Fail(const std::string& what) {
    if (ok_ && error_) *error_ = Where() + ": " + what;
    ok_ = false;
    return false;
  }
  bool Expect(const Value& v, Value::Type t) {
    if (v.type() == t || (t == Value::Type::Float && v.IsInt())) return true;
    return Fail(std::string("expected ") + Value::TypeName(t) + ", got " +
                Value::TypeName(v.type()));
  }

  template <Record T>
  void ReadRecord(const Value& v, T& out) {
    if (!Expect(v, Value::Type::Object)) return;
    const Value* type = v.Find("$type");
    if (!type && requireType_) {
      Fail(std::string("no \"$type\", expected a ") + T::kRecordType + " record");
    } else if (type && type->AsString() != T::kRecordType) {
      Fail(std::string("record type is ") +
           (type->IsString() ? type->AsString() : Value::TypeName(type->type())) + ", expected " +
           T::kRecordType);
    } else {
      const Value* previous = current_;
      current_ = &v;
      T::Fields(*this, out);
      current_ = previous;
    }
  }

  template <class F>
  void FromValue(const Value& v, F& f) {
    if constexpr (std::is_same_v<F, bool>) {
      if (Expect(v, Value::Type::Bool)) f = v.AsBool();
    } else if constexpr (std::is_same_v<F, std::string>) {
      // Unset strings of older writers read as empty.
      if (v.IsNull()) {
        f.clear();
      } else if (Expect(v, Value::Type::String)) {
        f = v.AsString();
      }
    } else if constexpr (std::is_floating_point_v<F>) {
      if (!Expect(v, Value::Type::Float)) return;
      double d = v.AsDouble();
      if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<F>::max())) {
        Fail("number " + std::to_string(d) + " is out of range");
        return;
      }
      f = static_cast<F>(d);
    } else if constexpr (std::is_enum_v<F> || std::is_integral_v<F>) {
      using I = typename std::conditional_t<std::is_enum_v<F>, std::underlying_type<F>,
                                            std::type_identity<F>>::type;
      if (!Expect(v, Value::Type::Int)) return;
      int64_t i = v.AsInt();
      if (i < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
          i > static_cast<int64_t>(std::numeric_limits<I>::max())) {
        Fail("integer " + std::to_string(i) + " is out of range");
        return;
      }
      if constexpr (std::is_enum_v<F> && requires(F e) { KnownEnumValue(e); }) {
        if (!KnownEnumValue(static_cast<F>(i))) {
          Fail(std::to_string(i) + " is not a known value");
          return;
        }
      }
      f = static_cast<F>(i);
    } else if constexpr (IsSharedRecord<F>::value) {
      if (v.IsNull()) {
        f.reset();
        return;
      }
      auto r = std::make_shared<typename F::element_type>();
      ReadRecord(v, *r);
      if (ok_) f = std::move(r);
    } else if constexpr (Record<F>) {
      ReadRecord(v, f);
    } else {
      if (!Expect(v, Value::Type::Array)) return;
      F items;
      items.reserve(v.size());
      for (size_t i = 0; i < v.size() && ok_; ++i) {
        path_.push_back({{}, i});
        typename F::value_type e{};
        FromValue(v[i], e);
        path_.pop_back();
        items.push_back(std::move(e));
      }
      if (ok_) f = std::move(items);
    }
  }

  std::string* error_;
  bool requireType_;
  bool ok_ = true;
  const Value* current_ = nullptr;
  std::string prefix_;
  std::vector<Step> path_;
};

}  // namespace hs
