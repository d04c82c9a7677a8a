#pragma once

namespace hs {

// The double whose decimal form is the shortest one that reads back as `f`
// (0.95f gives 0.95, not 0.949999988079071). Infinities and NaN pass through.
double ShortestDecimal(float f);

}  // namespace hs
