// clang-format off
#pragma once
// A module the lists do not name.
