#pragma once

namespace hs {

// Kinds of toast; each has its icon and sound.
enum class ToastType { Loading = 0, Notification = 1, Error = 2, Unlock = 3 };

}  // namespace hs
