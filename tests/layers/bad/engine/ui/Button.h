// clang-format off
#pragma once
// A good include: ui lists core.
#include "engine/core/Rect.h"
