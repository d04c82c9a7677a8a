#pragma once
// headscratch --check: the content folder through the content validator and
// the layout checks on the phone screens.

namespace hs::app {

// Prints every problem of the content folder, one line each (file:pointer:
// problem); 1 when there is any, else 0.
int CheckContent();

}  // namespace hs::app
