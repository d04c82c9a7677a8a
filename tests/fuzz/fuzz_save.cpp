// The save-file reader: any bytes either load as a GameData or are refused
// with an error; what loads writes back to bytes that load the same.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/data/FileExtend.h"
#include "game/data/GameData.h"

namespace {
std::shared_ptr<hs::GameData> Decode(const std::vector<uint8_t>& bytes, std::string* error) {
  std::shared_ptr<hs::GameData> out;
  hs::FileExtend::DecodeBytes(
      bytes,
      [&](const std::vector<uint8_t>& b, std::string* e) {
        out = hs::CborRecordReader::Read<hs::GameData>(b, e);
        return out != nullptr;
      },
      error);
  return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto game = Decode(std::vector<uint8_t>(data, data + size), &error);
  if (!game) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  std::vector<uint8_t> once = hs::CborRecordWriter::Write(*game);
  auto again = Decode(once, &error);
  if (!again) std::abort();
  if (hs::CborRecordWriter::Write(*again) != once) std::abort();
  // The general CBOR reader agrees on what was written.
  std::string treeError;
  hs::Value tree = hs::Value::FromCbor(once, &treeError);
  if (!treeError.empty() || tree["$type"].AsString() != "GameData") std::abort();
  return 0;
}
