#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

namespace hs {

// The top-level keys of a piece file that are data for the game rather than
// objects: "solution" and "wrong" (the autoplay steps). Added to the root by
// the loader when the file has them; copies travel with Instantiate.
class PieceData final : public Component {
  HS_COMPONENT(PieceData)

 public:
  const Value& solution() const { return solution_; }
  void solution(Value v) { solution_ = std::move(v); }
  const Value& wrong() const { return wrong_; }
  void wrong(Value v) { wrong_ = std::move(v); }
  // The file it was read from ("Level/Level_3.json").
  const std::string& file() const { return file_; }
  void file(std::string f) { file_ = std::move(f); }

 private:
  Value solution_, wrong_;
  std::string file_;
};

}  // namespace hs
