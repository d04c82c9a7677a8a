#pragma once
// Screen is a core service now (engine/core/Screen.h); this name stays for
// code written against the old place.
#include "engine/core/Screen.h"
