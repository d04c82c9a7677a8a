/*
 * Reports which files under a root folder were written since the last call, in one of two ways
 * fixed at construction. With inotify, each folder has its own watch, and Changed drains the
 * queued events and maps their descriptors back to relative paths. Otherwise Changed calls Poll,
 * which compares a fresh Scan with the previous one. Deleted files are not reported either way.
 */
#include "engine/platform/FileWatcher.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/inotify.h>
#include <unistd.h>
#define HS_INOTIFY 1
#endif

namespace hs {
namespace fs = std::filesystem;

namespace {
// Keys are relative paths with forward slashes, and the map's order is what gives Poll sorted,
// unique results.
std::map<std::string, std::pair<long long, long long>> Scan(const std::string& root) {
  std::map<std::string, std::pair<long long, long long>> out;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec),
       end;
       !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    auto time = it->last_write_time(ec).time_since_epoch().count();
    auto size = static_cast<long long>(it->file_size(ec));
    out[fs::relative(it->path(), root, ec).generic_string()] = {static_cast<long long>(time), size};
  }
  return out;
}
}  // namespace

FileWatcher::FileWatcher(std::string root, bool kernel, int pollMs)
    : root_(std::move(root)), pollEvery_(pollMs) {
#ifdef HS_INOTIFY
  if (kernel) fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ >= 0) {
    // An inotify watch covers one folder and not those below it, so the root and each subfolder
    // are added separately.
    AddFolder("");
    std::error_code ec;
    for (fs::recursive_directory_iterator
             it(root_, fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec))
      if (it->is_directory(ec)) AddFolder(fs::relative(it->path(), root_, ec).generic_string());
    return;
  }
#else
  (void)kernel;
#endif
  // The starting snapshot, so that files already there do not count as changes on the first poll.
  seen_ = Scan(root_);
  lastPoll_ = std::chrono::steady_clock::now();
}

FileWatcher::~FileWatcher() {
#ifdef HS_INOTIFY
  if (fd_ >= 0) close(fd_);
#endif
}

void FileWatcher::AddFolder(const std::string& relative) {
#ifdef HS_INOTIFY
  std::string path = relative.empty() ? root_ : root_ + "/" + relative;
  // Adding a folder that is already watched returns the same descriptor, so a folder renamed
  // within the tree gets its new path here. IN_CREATE is needed for new folders.
  int wd =
      inotify_add_watch(fd_, path.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_ONLYDIR);
  if (wd >= 0) folders_[wd] = relative;
#else
  (void)relative;
#endif
}

std::vector<std::string> FileWatcher::Changed() {
  std::vector<std::string> out;
#ifdef HS_INOTIFY
  if (fd_ >= 0) {
    alignas(inotify_event) char buffer[16384];
    for (;;) {
      ssize_t n = read(fd_, buffer, sizeof buffer);
      // The descriptor is non-blocking, so an empty queue ends the loop instead of stalling the
      // caller.
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
        // Events vary in length because the name follows the header. Stepping on before the checks
        // lets each `continue` reach the next event.
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        auto folder = folders_.find(e->wd);
        // Events without a name concern the watched folder itself.
        if (folder == folders_.end() || e->len == 0) continue;
        std::string name =
            folder->second.empty() ? std::string(e->name) : folder->second + "/" + e->name;
        if (e->mask & IN_ISDIR) {
          // A new folder may have filled before its watch was in place: what
          // it holds now is news, and its own folders are watched too.
          if (!(e->mask & (IN_CREATE | IN_MOVED_TO))) continue;
          // The watch goes in before the listing, so a file written in between is caught by one or
          // the other.
          AddFolder(name);
          std::error_code ec;
          for (fs::recursive_directory_iterator it(root_ + "/" + name, ec), end; !ec && it != end;
               it.increment(ec)) {
            std::string rel = fs::relative(it->path(), root_, ec).generic_string();
            if (it->is_directory(ec))
              AddFolder(rel);
            else if (it->is_regular_file(ec))
              out.push_back(rel);
          }
          continue;
        }
        // A file is news once written and closed (or renamed into place), not
        // when it is created empty.
        if (e->mask & (IN_CLOSE_WRITE | IN_MOVED_TO)) out.push_back(name);
      }
    }
    // A file can turn up twice, through several writes or through both the listing and its own
    // event.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }
#endif
  return Poll();
}

std::vector<std::string> FileWatcher::Poll() {
  std::vector<std::string> out;
  auto now = std::chrono::steady_clock::now();
  // Too early a call loses nothing, as `seen_` stays as it was: with 200 ms, a call 100 ms after
  // the last scan returns empty and one at 250 ms finds the changes of the whole span.
  if (now - lastPoll_ < pollEvery_) return out;
  lastPoll_ = now;
  auto current = Scan(root_);
  for (const auto& [path, stamp] : current) {
    auto old = seen_.find(path);
    // Either a new time or a new size counts, so a same-size edit shows by its time.
    if (old == seen_.end() || old->second != stamp) out.push_back(path);
  }
  seen_ = std::move(current);
  return out;
}

}  // namespace hs
