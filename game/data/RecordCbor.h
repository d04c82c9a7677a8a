/*
 * Turns records into CBOR bytes and back by driving each record type's own Fields list. Writing
 * runs Fields twice, once to count the entries for the map head and once to emit them. Reading
 * lets the keys in the bytes set the order: each key is looked up among the field names, then
 * Fields runs again to reach the matching member. The first failure sticks and ends the read, so
 * the caller of Read gets a complete record or null.
 */
#pragma once
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "game/data/Cbor.h"
#include "game/data/RecordIO.h"

namespace hs {

// The save file's encoding of records: the same maps as RecordIO.h ("$type"
// first, then every field by name), written and read directly as CBOR with no
// tree in between. The reader takes the first item and ignores what follows.
class CborRecordWriter {
 public:
  template <Record T>
  static std::vector<uint8_t> Write(const T& record) {
    CborRecordWriter w;
    // Saves of one kind come in much the same size: start near the last one.
    static std::atomic<size_t> lastSize{1024};
    // The hint is kept per record type and only sizes the reservation, so relaxed ordering is
    // enough even when threads save at once. The first call reserves 1024 + 128 = 1152 bytes.
    size_t hint = lastSize.load(std::memory_order_relaxed);
    w.out_.bytes().reserve(hint + hint / 8);
    w.WriteRecord(record);
    lastSize.store(w.out_.bytes().size(), std::memory_order_relaxed);
    return w.out_.Take();
  }

  template <class F>
  void operator()(std::string_view name, const F& field) {
    out_.Text(name);
    WriteValue(field);
  }

 private:
  // A CBOR map head states its entry count before the entries, so the fields are counted in a pass
  // that writes nothing.
  struct Counter {
    size_t n = 0;
    template <class F>
    void operator()(std::string_view, const F&) {
      ++n;
    }
  };

  template <Record T>
  void WriteRecord(const T& r) {
    Counter c;
    T::Fields(c, r);
    // The extra entry is "$type": GGData has three fields and gets a map of 4. Both passes must
    // visit the same fields, or the head would not match what follows.
    out_.Map(c.n + 1);
    out_.Text("$type");
    out_.Text(T::kRecordType);
    T::Fields(*this, r);
  }

  // The order of the branches matters: bool is also an integral type and float also a
  // floating-point one, so each is tested before the general case. A type that matches no branch
  // is written as an array of its elements.
  template <class F>
  void WriteValue(const F& f) {
    if constexpr (std::is_enum_v<F>) {
      out_.Int(static_cast<int64_t>(f));
    } else if constexpr (std::is_same_v<F, bool>) {
      out_.Bool(f);
    } else if constexpr (std::is_same_v<F, std::string>) {
      out_.Text(f);
    } else if constexpr (std::is_same_v<F, float>) {
      out_.Float(f);
    } else if constexpr (std::is_floating_point_v<F>) {
      out_.Double(static_cast<double>(f));
    } else if constexpr (std::is_integral_v<F>) {
      out_.Int(static_cast<int64_t>(f));
    } else if constexpr (IsSharedRecord<F>::value) {
      // A null pointer still writes a value, so the map or array keeps its stated count; the
      // reader turns it back into a null pointer.
      if (f)
        WriteRecord(*f);
      else
        out_.Null();
    } else if constexpr (Record<F>) {
      WriteRecord(f);
    } else {
      out_.Array(f.size());
      for (const auto& e : f) WriteValue(e);
    }
  }

  CborWriter out_;
};

class CborRecordReader {
 public:
  // The record of type T at the start of `bytes`, or null with `error` naming
  // the place ("/stages/3/level: expected integer, got string").
  template <Record T>
  static std::shared_ptr<T> Read(const std::vector<uint8_t>& bytes, std::string* error) {
    CborRecordReader r(bytes.data(), bytes.size());
    auto out = std::make_shared<T>();
    CborReader::Head h;
    if (r.in_.ReadHead(&h)) r.ReadRecord(*out, h);
    if (!r.ok()) {
      if (error) *error = r.Error();
      return nullptr;
    }
    if (r.repairedTexts_)
      Log::Warning("[LoadData] " + std::to_string(r.repairedTexts_) +
                   " text field(s) were not valid UTF-8; the bad bytes became U+FFFD");
    return out;
  }

  // Field dispatch: reads the value at the reader into field number `target`.
  struct FieldAt {
    CborRecordReader* reader;
    size_t target;
    size_t i = 0;
    template <class F>
    void operator()(std::string_view name, F& field) {
      // Fields cannot be indexed, so every visit counts and just one acts. For target 2 in GGData,
      // id and name are passed over and index is read.
      if (i++ != target) return;
      // The step stays on the path while the value is read, so that a failure deeper down names
      // this field too.
      reader->path_.push_back({name, 0});
      reader->ReadValue(field);
      reader->path_.pop_back();
    }
  };

 private:
  struct Step {
    std::string_view name;  // empty for an array position
    size_t index;
  };
  struct NameCollector {
    std::vector<std::string_view> names;
    template <class F>
    void operator()(std::string_view name, const F&) {
      names.push_back(name);
    }
  };

  CborRecordReader(const uint8_t* data, size_t size) : in_(data, size) {}

  bool ok() const { return error_.empty() && in_.ok(); }
  std::string Where() const {
    std::string s;
    for (const Step& p : path_) {
      s += '/';
      if (p.name.empty())
        s += std::to_string(p.index);
      else
        s += p.name;
    }
    return s.empty() ? std::string("/") : s;
  }
  std::string Error() const { return error_.empty() ? "/: " + in_.error() : error_; }
  // Records the first failure with the place it happened.
  bool Fail(const std::string& what) {
    // Later failures follow from the first, so they must not overwrite its message or place.
    if (error_.empty()) error_ = Where() + ": " + what;
    in_.Fail(what);
    return false;
  }
  // Gives an error raised inside in_ the current place. Call it right where the read failed,
  // because path_ is unwound on the way out.
  bool Check() { return in_.ok() || Fail(in_.error()); }
  bool TypeError(const char* expected, const CborReader::Head& h) {
    return Fail(std::string("expected ") + expected + ", got " + CborReader::KindName(h.kind));
  }

  // Field names of T in declaration order, collected once.
  template <Record T>
  static const std::vector<std::string_view>& Names() {
    // The views point at the names passed by Fields, so those must be string literals or otherwise
    // outlive the program's reads. A position in this list must equal the count kept by FieldAt,
    // which holds because both come from the same Fields.
    static const std::vector<std::string_view> names = [] {
      NameCollector c;
      T sample{};
      T::Fields(c, sample);
      return c.names;
    }();
    return names;
  }

  // Takes the entries in whatever order they come and stores each value at once, so after a
  // failure `out` may be partly filled and callers must check ok() before using it. A repeated key
  // is read again over the earlier value.
  template <Record T>
  void ReadRecord(T& out, const CborReader::Head& h) {
    if (h.kind != CborReader::Kind::Map) {
      TypeError("object", h);
      return;
    }
    const auto& names = Names<T>();
    bool typed = false;
    size_t expected = 0;
    std::string owned;
    // An indefinite map carries no count and ends at a break mark, so h.value bounds the loop only
    // for a counted map.
    for (uint64_t e = 0; h.indefinite || e < h.value; ++e) {
      if (h.indefinite && in_.ReadBreak()) break;
      CborReader::Head kh;
      if (!in_.ReadHead(&kh)) {
        Check();
        return;
      }
      if (kh.kind != CborReader::Kind::Text) {
        Fail(std::string("a key that is not a string but ") + CborReader::KindName(kh.kind));
        return;
      }
      std::string_view key;
      // An indefinite text comes in chunks that have to be joined in `owned`; one of known length
      // can be viewed without a copy.
      bool read = kh.indefinite ? in_.ReadTextPayload(kh, &owned) : in_.ReadTextView(kh, &key);
      if (!read) {
        Check();
        return;
      }
      if (kh.indefinite) key = owned;
      if (key == "$type") {
        std::string type;
        if (!in_.ReadText(&type)) {
          Check();
          return;
        }
        // The writer puts "$type" first, so a record of another type is refused here before its
        // fields are read.
        if (type != T::kRecordType) {
          Fail("record type is " + type + ", expected " + T::kRecordType);
          return;
        }
        typed = true;
        continue;
      }
      // Written in declaration order, so the next field is almost always the
      // one expected.
      size_t idx = names.size();
      for (size_t k = 0; k < names.size(); ++k) {
        // The search wraps round. If a GGData lacks "name", the key "index" is tried against name
        // and then index. After the last field `expected` is 3, and 3 % 3 starts again at 0.
        size_t i = (expected + k) % names.size();
        if (names[i] == key) {
          idx = i;
          break;
        }
      }
      if (idx == names.size()) {
        // The unknown value must still be consumed, or its bytes would be taken for the next key.
        if (!in_.Skip()) Check();  // a field this version does not know
        if (!ok()) return;
        continue;
      }
      expected = idx + 1;
      FieldAt at{this, idx};
      T::Fields(at, out);
      if (!ok()) return;
    }
    if (!Check()) return;
    // The tag may follow other keys, so its absence is certain only once the map has ended.
    if (!typed) Fail(std::string("no \"$type\", expected a ") + T::kRecordType + " record");
  }

  // The C++ type of the field decides which CBOR kinds are accepted. A floating-point field also
  // takes integers, but an integer field refuses a float, even 3.0.
  template <class F>
  void ReadValue(F& f) {
    CborReader::Head h;
    if (!in_.ReadHead(&h)) {
      Check();
      return;
    }
    using K = CborReader::Kind;
    if constexpr (std::is_same_v<F, bool>) {
      if (h.kind != K::Bool) {
        TypeError("boolean", h);
        return;
      }
      f = h.value != 0;
    } else if constexpr (std::is_same_v<F, std::string>) {
      if (h.kind == K::Null) {
        f.clear();  // unset strings of older writers
        return;
      }
      if (h.kind != K::Text) {
        TypeError("string", h);
        return;
      }
      if (!in_.ReadTextPayload(h, &f)) {
        Check();
        return;
      }
      // Other tools (and our own JSON writer) need valid text: repair it here
      // so that it is never written back broken.
      if (!IsValidUtf8(f)) {
        f = RepairUtf8(f);
        ++repairedTexts_;
      }
    } else if constexpr (std::is_floating_point_v<F>) {
      // CBOR stores a negative integer as n, meaning -1 - n, so a stored 4 is -5.
      double d;
      if (h.kind == K::Float)
        d = h.number;
      else if (h.kind == K::Unsigned)
        d = static_cast<double>(h.value);
      else if (h.kind == K::Negative)
        d = -1.0 - static_cast<double>(h.value);
      else {
        TypeError("number", h);
        return;
      }
      // A finite 1e39 is refused for a float field, while infinity and NaN pass this test and are
      // stored.
      if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<F>::max())) {
        Fail("number " + std::to_string(d) + " is out of range");
        return;
      }
      f = static_cast<F>(d);
    } else if constexpr (std::is_enum_v<F> || std::is_integral_v<F>) {
      using I = typename std::conditional_t<std::is_enum_v<F>, std::underlying_type<F>,
                                            std::type_identity<F>>::type;
      constexpr auto maxV = static_cast<uint64_t>(std::numeric_limits<I>::max());
      // Largest n with -1 - n still representable.
      constexpr auto maxNeg =
          static_cast<uint64_t>(-(static_cast<int64_t>(std::numeric_limits<I>::min()) + 1));
      // For int32_t both limits are 2147483647, and -1 - 2147483647 gives the minimum,
      // -2147483648. The comparison comes before the cast so that a larger value fails instead of
      // wrapping.
      if (h.kind == K::Unsigned && h.value <= maxV) {
        f = static_cast<F>(static_cast<I>(h.value));
      } else if (h.kind == K::Negative && std::is_signed_v<I> && h.value <= maxNeg) {
        f = static_cast<F>(static_cast<I>(-1 - static_cast<int64_t>(h.value)));
      } else if (h.kind == K::Unsigned || h.kind == K::Negative) {
        Fail("integer out of range");
        return;
      } else {
        TypeError("integer", h);
        return;
      }
      // Enums without a KnownEnumValue overload accept any number that fits their underlying type.
      if constexpr (std::is_enum_v<F> && requires(F e) { KnownEnumValue(e); }) {
        if (!KnownEnumValue(f))
          Fail(std::to_string(static_cast<int64_t>(f)) + " is not a known value");
      }
    } else if constexpr (IsSharedRecord<F>::value) {
      if (h.kind == K::Null) {
        f.reset();
        return;
      }
      // Filled aside, so that f keeps its earlier value when the record fails.
      auto r = std::make_shared<typename F::element_type>();
      ReadRecord(*r, h);
      if (ok()) f = std::move(r);
    } else if constexpr (Record<F>) {
      ReadRecord(f, h);
    } else {
      if (h.kind != K::Array) {
        TypeError("array", h);
        return;
      }
      // The elements replace what the field held rather than being appended, and only once the
      // whole array has been read.
      F items;
      // The count comes from the file: reserve no more than a sane share of it.
      items.reserve(static_cast<size_t>(std::min<uint64_t>(h.indefinite ? 0 : h.value, 4096)));
      // A stated count of a million reserves 4096 slots; beyond that the vector grows as elements
      // actually arrive.
      for (uint64_t i = 0; h.indefinite || i < h.value; ++i) {
        if (h.indefinite && in_.ReadBreak()) break;
        path_.push_back({{}, static_cast<size_t>(i)});
        typename F::value_type e{};
        ReadValue(e);
        path_.pop_back();
        if (!ok()) return;
        items.push_back(std::move(e));
      }
      if (Check()) f = std::move(items);
    }
  }

  CborReader in_;
  std::string error_;
  std::vector<Step> path_;
  int repairedTexts_ = 0;
};

}  // namespace hs
