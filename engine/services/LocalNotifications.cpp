/*
 * Keeps a list of reminders in memory, keyed by id, and mirrors it to a JSON file. Initialize
 * fixes the path, the first call that needs the list reads the file, and each change then stores
 * the whole list again unless a batch is open. No timer runs here: whether a reminder was
 * delivered is worked out from its fire time whenever someone asks. Past reminders stay in the
 * list until their id is reused or everything is cancelled.
 */
#include "engine/services/LocalNotifications.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWrites.h"
#include "engine/platform/WallClock.h"
#include "engine/services/ServiceSettings.h"

namespace hs {

const char* NotificationStatusName(NotificationStatus s) {
  switch (s) {
    case NotificationStatus::Unknown:
      return "Unknown";
    case NotificationStatus::Scheduled:
      return "Scheduled";
    case NotificationStatus::Delivered:
      return "Delivered";
    case NotificationStatus::Unavailable:
      return "Unavailable";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Unknown";
}

// A missing file gives an empty list and no error; an oversized or malformed one gives an empty
// list and a reason in `error`, if the caller passed one.
std::vector<ScheduledNotification> LocalNotifications::ReadFile(const std::string& path,
                                                                std::string* error) {
  std::vector<ScheduledNotification> out;
  BackgroundWrites::WaitFor(path);  // what was stored last, not the file before it
  // A few reminders fit in kilobytes; anything much larger is not ours.
  std::error_code ec;
  if (AtomicFile::Exists(path) && std::filesystem::file_size(path, ec) > (1u << 20)) {
    if (error) *error = path + ": too large for a reminder list";
    return out;
  }
  auto text = AtomicFile::ReadText(path);
  if (!text) return out;
  std::string why;
  Value root = Value::ParseJson(*text, &why);
  if (!why.empty() || !root.IsObject() || !root["notifications"].IsArray()) {
    if (error) *error = path + ": " + (why.empty() ? "expected {\"notifications\": [...]}" : why);
    return out;
  }
  for (const Value& v : root["notifications"].AsArray()) {
    // One bad entry is skipped without losing the others: both the id and the fire time must be
    // integers.
    if (!v.IsObject() || !v["id"].IsInt() || !v["fireTime"].IsInt()) continue;
    ScheduledNotification s;
    s.id = static_cast<int>(v["id"].AsInt());
    s.channel = v["channel"].AsString();
    s.notification.title = v["title"].AsString();
    s.notification.text = v["text"].AsString();
    s.notification.smallIcon = v["smallIcon"].AsString();
    s.notification.largeIcon = v["largeIcon"].AsString();
    s.notification.fireTimeUnix = v["fireTime"].AsInt();
    out.push_back(std::move(s));
  }
  return out;
}

bool LocalNotifications::Initialize() {
  initialized_ = true;
  available_ = ServiceSettings::Current().notificationsAvailable;
  path_ = DataFolder::File(kFileName);
  // Makes the next use read the file again, so a second Initialize picks up a changed data folder.
  loaded_ = false;
  return available_;
}

// The gate for calls that touch the list. Before Initialize, or with notifications unavailable, it
// returns false and the file is neither read nor written.
bool LocalNotifications::Ready() {
  if (!initialized_ || !available_) return false;
  if (!loaded_) Load();
  return true;
}

void LocalNotifications::Load() {
  // Set before reading, so an unreadable file is tried and reported once, not on every call. The
  // next Store then replaces it.
  loaded_ = true;
  items_.clear();
  std::string error;
  for (auto& s : ReadFile(path_, &error)) items_[s.id] = std::move(s);
  if (!error.empty()) Log::Warning("[Notify] " + error + "; starting with no reminders");
}

// Batches nest: after two BeginBatch calls the first EndBatch takes the count from 2 to 1 and
// writes nothing, the second reaches 0 and stores once if something changed. A surplus EndBatch is
// ignored, so the count never goes below zero.
void LocalNotifications::EndBatch() {
  if (batch_ > 0 && --batch_ == 0 && unstored_) Store();
}

void LocalNotifications::Store() {
  if (batch_ > 0) {
    unstored_ = true;
    return;
  }
  unstored_ = false;
  Value list = Value::MakeArray();
  for (const auto& [id, s] : items_) {
    Value v = Value::MakeObject();
    v.Set("id", id);
    v.Set("channel", s.channel);
    v.Set("title", s.notification.title);
    v.Set("text", s.notification.text);
    v.Set("smallIcon", s.notification.smallIcon);
    v.Set("largeIcon", s.notification.largeIcon);
    v.Set("fireTime", s.notification.fireTimeUnix);
    // For people reading the file; the time above is what counts.
    v.Set("fireTimeLocal", WallClock::LocalText(s.notification.fireTimeUnix));
    list.PushBack(std::move(v));
  }
  Value root = Value::MakeObject();
  root.Set("notifications", std::move(list));
  // Written off the main thread: the frame that schedules only encodes.
  BackgroundWrites::Write(path_, root.ToJson(2) + "\n",
                          "[Notify] cannot keep the reminders: ", LogLevel::Warning);
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  channels_[channel.id] = channel;
}

// Sending and updating both end here: an id already in the list is overwritten, and updating an
// unknown id adds it.
void LocalNotifications::Put(int id, const LocalNotification& n, const std::string& channel) {
  if (!Ready()) return;
  if (!channels_.count(channel))
    Log::Warning("[Notify] channel " + channel + " is not registered; sending on it anyway");
  items_[id] = ScheduledNotification{id, channel, n};
  Store();
}

void LocalNotifications::SendWithExplicitId(const LocalNotification& n, const std::string& channel,
                                            int id) {
  Put(id, n, channel);
}

void LocalNotifications::UpdateScheduled(int id, const LocalNotification& n,
                                         const std::string& channel) {
  Put(id, n, channel);
}

void LocalNotifications::CancelAll() {
  if (!Ready()) return;
  items_.clear();
  Store();
}

NotificationStatus LocalNotifications::Status(int id) {
  if (!Ready()) return NotificationStatus::Unavailable;
  auto it = items_.find(id);
  if (it == items_.end()) return NotificationStatus::Unknown;
  // A fire time equal to now counts as delivered. Pending uses the strict opposite, so with both
  // at 1000 the reminder is Delivered and not pending; keep the two comparisons in step.
  return it->second.notification.fireTimeUnix <= WallClock::NowUnix()
             ? NotificationStatus::Delivered
             : NotificationStatus::Scheduled;
}

std::vector<ScheduledNotification> LocalNotifications::Pending() {
  std::vector<ScheduledNotification> out;
  if (!Ready()) return out;
  int64_t now = WallClock::NowUnix();
  for (const auto& [id, s] : items_)
    if (s.notification.fireTimeUnix > now) out.push_back(s);
  // The map yields ids in ascending order and the sort is stable, so reminders with the same fire
  // time stay ordered by id.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    return a.notification.fireTimeUnix < b.notification.fireTimeUnix;
  });
  return out;
}

}  // namespace hs
