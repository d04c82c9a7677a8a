#pragma once
#include <string>

#include "engine/core/Component.h"

namespace hs {

// One cell of a GridView: which item it shows and which pool it returns to.
class GridViewItem : public Component {
  HS_COMPONENT(GridViewItem)

 public:
  int itemIndex = -1;
  int row = -1;
  int column = -1;
  std::string templateName;
  // Set by cell providers once they have wired the cell up (done once per copy).
  bool isInitHandlerCalled = false;
};

}  // namespace hs
