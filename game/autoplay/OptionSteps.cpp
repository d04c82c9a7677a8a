// The option kind is played by tapping its options.
#include "game/autoplay/StepVerb.h"

namespace hs {

KindSteps OptionSteps() { return {"OPTION", {&TapStep()}}; }

}  // namespace hs
