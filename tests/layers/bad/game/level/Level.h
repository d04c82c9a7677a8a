// clang-format off
#pragma once
#include "engine/ui/Button.h"
#include "game/GameComponents.h"
