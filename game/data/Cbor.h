#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hs {

// Minimal CBOR (RFC 8949) encoding for the save file: definite lengths, the
// shortest heads, floats as single precision where the field is a float. The
// save records are written and read straight from and to their fields, without
// building a tree, so a save of a thousand stages stays well under a frame.
class CborWriter {
 public:
  enum Major : uint8_t {
    kUnsigned = 0,
    kNegative = 1,
    kBytes = 2,
    kText = 3,
    kArray = 4,
    kMap = 5,
    kTag = 6,
    kSimple = 7
  };

  void Head(Major major, uint64_t value);
  void Int(int64_t v) {
    if (v >= 0)
      Head(kUnsigned, static_cast<uint64_t>(v));
    else
      Head(kNegative, static_cast<uint64_t>(-(v + 1)));
  }
  void Bool(bool b) { out_.push_back(b ? 0xF5 : 0xF4); }
  void Null() { out_.push_back(0xF6); }
  void Float(float f);
  void Double(double d);
  void Text(std::string_view s) {
    Head(kText, s.size());
    out_.insert(out_.end(), s.begin(), s.end());
  }
  void Array(size_t n) { Head(kArray, n); }
  void Map(size_t n) { Head(kMap, n); }

  std::vector<uint8_t>& bytes() { return out_; }
  std::vector<uint8_t> Take() { return std::move(out_); }

 private:
  std::vector<uint8_t> out_;
};

// Reads CBOR items from a byte range. Every read checks the bounds; a failure
// sets error() and makes every later read fail too.
class CborReader {
 public:
  enum class Kind { Unsigned, Negative, Bytes, Text, Array, Map, Tag, Bool, Null, Float, Other };
  struct Head {
    Kind kind = Kind::Other;
    uint64_t value = 0;       // the argument: integer, length, tag, simple value
    bool indefinite = false;  // bytes/text/array/map of indefinite length
    double number = 0;        // for Float
  };

  CborReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  bool Fail(std::string what);
  size_t position() const { return pos_; }
  void Seek(size_t pos) { pos_ = pos; }
  bool AtEnd() const { return pos_ >= size_; }

  // The head of the next item; for strings the payload follows at position().
  bool ReadHead(Head* h);
  // True (and consumed) when the next byte is the break of an indefinite item.
  bool ReadBreak();
  // The payload of a text string whose head was just read.
  bool ReadTextPayload(const Head& h, std::string* out);
  // The same for a definite string, as a view into the data.
  bool ReadTextView(const Head& h, std::string_view* out);
  // A whole text string item (head and payload).
  bool ReadText(std::string* out);
  // Skips one whole item of any kind.
  bool Skip();

  static const char* KindName(Kind k);

 private:
  bool SkipDepth(int depth);

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  std::string error_;
};

}  // namespace hs
