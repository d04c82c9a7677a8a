/*
 * Encodes and decodes CBOR, the binary format of RFC 8949. The writer appends item heads and
 * big-endian floats to its output buffer. The reader moves one position through its input:
 * ReadHead decodes an item's kind and length, then the caller reads the payload or the nested
 * items. The first failure is kept and stops further reading, so a caller can check once after a
 * series of reads.
 */
#include "game/data/Cbor.h"

#include <cmath>
#include <cstring>

namespace hs {
namespace {
// Nesting allowed while skipping items the reader does not know.
constexpr int kMaxSkipDepth = 128;

// Zero and subnormals are mant * 2^-24; normal values regain their implicit leading bit, the 1024.
// For 0x3C00, exp is 15 and mant 0, giving 1024 * 2^-10 = 1.
double HalfToDouble(uint16_t h) {
  int exp = (h >> 10) & 0x1F;
  int mant = h & 0x3FF;
  double v;
  if (exp == 0)
    v = std::ldexp(mant, -24);
  else if (exp != 31)
    v = std::ldexp(mant + 1024, exp - 25);
  else
    v = mant == 0 ? INFINITY : NAN;
  return (h & 0x8000) ? -v : v;
}
}  // namespace

// The major type fills the top three bits; the low five hold the value itself or the size of what
// follows. The shortest form is chosen: 500 under major type 0 becomes 19 01 F4 in hex.
void CborWriter::Head(Major major, uint64_t value) {
  uint8_t buf[9];
  uint8_t m = static_cast<uint8_t>(major << 5);
  size_t n;
  if (value < 24) {
    buf[0] = static_cast<uint8_t>(m | value);
    n = 1;
  } else {
    int extra = value <= 0xFF ? 1 : value <= 0xFFFF ? 2 : value <= 0xFFFFFFFFu ? 4 : 8;
    buf[0] = static_cast<uint8_t>(m | (extra == 1 ? 24 : extra == 2 ? 25 : extra == 4 ? 26 : 27));
    // Most significant byte first, whatever the host's byte order.
    for (int i = 0; i < extra; ++i)
      buf[1 + i] = static_cast<uint8_t>(value >> (8 * (extra - 1 - i)));
    n = static_cast<size_t>(1 + extra);
  }
  out_.insert(out_.end(), buf, buf + n);
}

void CborWriter::Float(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  // Major type 7 with additional information 26, which ReadHead takes as a 32-bit float; Double
  // uses 27.
  out_.push_back(0xFA);
  for (int s = 24; s >= 0; s -= 8) out_.push_back(static_cast<uint8_t>(bits >> s));
}

void CborWriter::Double(double d) {
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  out_.push_back(0xFB);
  for (int s = 56; s >= 0; s -= 8) out_.push_back(static_cast<uint8_t>(bits >> s));
}

// Keeps the first error, since later ones are mere consequences. The message is built before pos_
// jumps to the end, which leaves nothing to read. Returns false so callers can write `return
// Fail(...)`.
bool CborReader::Fail(std::string what) {
  if (error_.empty()) error_ = "CBOR byte " + std::to_string(pos_) + ": " + std::move(what);
  pos_ = size_;
  return false;
}

bool CborReader::ReadHead(Head* h) {
  if (!ok()) return false;
  if (pos_ >= size_) return Fail("unexpected end of the data");
  uint8_t b = data_[pos_++];
  int major = b >> 5;
  int ai = b & 31;
  uint64_t value = 0;
  *h = Head{};
  if (ai < 24) {
    value = static_cast<uint64_t>(ai);
  } else if (ai <= 27) {
    // Codes 24 to 27 mean 1, 2, 4 or 8 bytes follow.
    size_t n = size_t{1} << (ai - 24);
    // Compares with the bytes left rather than adding to pos_, so the check cannot wrap around.
    if (size_ - pos_ < n) return Fail("unexpected end of the data");
    for (size_t i = 0; i < n; ++i) value = (value << 8) | data_[pos_++];
  } else if (ai == 31) {
    // Only strings, arrays and maps may be open-ended. Under major type 7 the same code is the
    // break byte 0xFF, which loops must take with ReadBreak before asking for a head.
    if (major == 2 || major == 3 || major == 4 || major == 5) {
      h->indefinite = true;
    } else {
      return Fail(major == 7 ? "unexpected break" : "indefinite length on a kind that has none");
    }
  } else {
    return Fail("reserved additional information " + std::to_string(ai));
  }
  h->value = value;
  switch (major) {
    case 0:
      h->kind = Kind::Unsigned;
      break;
    case 1:
      // value stays as encoded: n stands for -1 - n, so 0 means -1.
      h->kind = Kind::Negative;
      break;
    case 2:
      h->kind = Kind::Bytes;
      break;
    case 3:
      h->kind = Kind::Text;
      break;
    case 4:
      h->kind = Kind::Array;
      break;
    case 5:
      h->kind = Kind::Map;
      break;
    case 6:
      h->kind = Kind::Tag;
      break;
    default:
      if (ai == 20 || ai == 21) {
        h->kind = Kind::Bool;
        h->value = ai == 21;
      } else if (ai == 22) {
        h->kind = Kind::Null;
      } else if (ai == 25) {
        h->kind = Kind::Float;
        h->number = HalfToDouble(static_cast<uint16_t>(value));
      } else if (ai == 26) {
        uint32_t bits = static_cast<uint32_t>(value);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        h->kind = Kind::Float;
        h->number = static_cast<double>(f);
      } else if (ai == 27) {
        double d;
        std::memcpy(&d, &value, sizeof d);
        h->kind = Kind::Float;
        h->number = d;
      } else {
        h->kind = Kind::Other;  // undefined and other simple values
      }
  }
  return true;
}

// Consumes the byte only if it is a break. At the end of the data it returns false, and the
// ReadHead that follows in the loops reports the truncation.
bool CborReader::ReadBreak() {
  if (ok() && pos_ < size_ && data_[pos_] == 0xFF) {
    ++pos_;
    return true;
  }
  return false;
}

// The view points into the input and copies nothing, so it is valid only as long as that buffer.
// Chunked strings are refused because their bytes are not contiguous.
bool CborReader::ReadTextView(const Head& h, std::string_view* out) {
  if (h.indefinite) return Fail("an indefinite string where a definite one is needed");
  // Checked in 64 bits before the cast, so a huge length cannot be cut down to a small one.
  if (h.value > size_ - pos_) return Fail("a string runs past the end of the data");
  *out =
      std::string_view(reinterpret_cast<const char*>(data_ + pos_), static_cast<size_t>(h.value));
  pos_ += static_cast<size_t>(h.value);
  return true;
}

// Serves byte strings too, when skipping; chunks must match the kind of the opening head.
bool CborReader::ReadTextPayload(const Head& h, std::string* out) {
  out->clear();
  if (!h.indefinite) {
    if (h.value > size_ - pos_) return Fail("a string runs past the end of the data");
    out->assign(reinterpret_cast<const char*>(data_ + pos_), static_cast<size_t>(h.value));
    pos_ += static_cast<size_t>(h.value);
    return true;
  }
  // Chunks of definite text strings up to a break.
  while (!ReadBreak()) {
    Head chunk;
    if (!ReadHead(&chunk)) return false;
    if (chunk.kind != h.kind || chunk.indefinite)
      return Fail("a string chunk that is not a definite string of the same kind");
    if (chunk.value > size_ - pos_) return Fail("a string runs past the end of the data");
    out->append(reinterpret_cast<const char*>(data_ + pos_), static_cast<size_t>(chunk.value));
    pos_ += static_cast<size_t>(chunk.value);
  }
  return ok();
}

bool CborReader::ReadText(std::string* out) {
  Head h;
  if (!ReadHead(&h)) return false;
  if (h.kind != Kind::Text) return Fail(std::string("expected string, got ") + KindName(h.kind));
  return ReadTextPayload(h, out);
}

bool CborReader::Skip() { return SkipDepth(0); }

bool CborReader::SkipDepth(int depth) {
  // Each level is a recursive call, so the limit keeps deep nesting from exhausting the stack.
  if (depth > kMaxSkipDepth) return Fail("items nested too deeply");
  Head h;
  if (!ReadHead(&h)) return false;
  switch (h.kind) {
    case Kind::Bytes:
    case Kind::Text: {
      std::string ignored;
      return ReadTextPayload(h, &ignored);
    }
    case Kind::Array:
    case Kind::Map: {
      // A map entry is two items. The inner loop avoids doubling h.value, which could overflow.
      uint64_t per = h.kind == Kind::Map ? 2 : 1;
      if (h.indefinite) {
        // A break is accepted only between entries; one in place of a map value fails in ReadHead.
        while (!ReadBreak())
          for (uint64_t i = 0; i < per; ++i)
            if (!SkipDepth(depth + 1)) return false;
        return ok();
      }
      // An oversized count ends at the first read past the data.
      for (uint64_t i = 0; i < h.value; ++i)
        for (uint64_t j = 0; j < per; ++j)
          if (!SkipDepth(depth + 1)) return false;
      return true;
    }
    case Kind::Tag:
      // A tag is followed by the one item it applies to.
      return SkipDepth(depth + 1);
    // Numbers and simple values lie wholly in the head, already consumed.
    default:
      return true;
  }
}

// Words for error messages; both integer kinds share one.
const char* CborReader::KindName(Kind k) {
  switch (k) {
    case Kind::Unsigned:
    case Kind::Negative:
      return "integer";
    case Kind::Float:
      return "number";
    case Kind::Text:
      return "string";
    case Kind::Bool:
      return "boolean";
    case Kind::Null:
      return "null";
    case Kind::Array:
      return "array";
    case Kind::Map:
      return "object";
    case Kind::Bytes:
      return "byte string";
    case Kind::Tag:
      return "tagged item";
    case Kind::Other:
      return "simple value";
  }
  return "?";
}

}  // namespace hs
