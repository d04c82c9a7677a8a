#pragma once
#include "engine/core/SerialWorker.h"

namespace hs {

// The one worker that reads and parses content. Jobs run in the order they
// were queued; a job's completion goes back to the main thread through the
// scene's post box, never from here directly. A job whose result the main
// thread takes itself when it needs it goes in with PostUnawaited. At exit
// what has not started is dropped, and a long job may stop early
// (stopping()).
SerialWorker& AssetWorker();

}  // namespace hs
