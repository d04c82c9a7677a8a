// clang-format off
#pragma once
#include "game/level/Level.h"
