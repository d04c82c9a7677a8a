// clang-format off
#include "engine/core/Rect.h"
#include <engine/ui/Button.h>
#include "game/level/Level.h"
