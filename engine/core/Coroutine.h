#pragma once
// The standard coroutine names. Toolchains whose C++ library predates
// <coroutine> (libc++ 13, the WebAssembly build's) ship the same machinery as
// <experimental/coroutine>; the compiler looks the traits up in std first, so
// naming them there serves both.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
