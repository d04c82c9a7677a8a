// clang-format off
#pragma once
// The include an incremental build once let through: up and over through "..".
#include "../ui/Rect.h"
