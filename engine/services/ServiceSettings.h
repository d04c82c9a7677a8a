#pragma once
#include <optional>
#include <string>

namespace hs {

// Settings of the local services: the "services" object of
// content/settings.json, with command-line overrides on top. Read on the main
// thread when a service starts an operation.
struct ServiceSettings {
  // Where the remote configuration is fetched from: http(s)://, file:///abs or
  // file:relative (under the content folder). Empty: fetches fail at once.
  std::string remoteConfigUrl;
  // A fetch that has not ended by then is cut off and reported as failed.
  double remoteConfigTimeoutSeconds = 5;
  // What the dependency check answers; anything but "available" keeps the
  // services unready for the launch.
  std::string dependencyStatus = "available";
  std::string attributionDevKey;
  std::string attributionAppId;
  // False: the notification service reports itself unavailable.
  bool notificationsAvailable = true;

  // The file's values (read once), then the overrides.
  static ServiceSettings Current();
  // Reads content/settings.json again (a changed content folder, tests).
  static void Reload();

  // Command line: --remote-config URL, --remote-config-fault.
  static void OverrideRemoteConfigUrl(std::optional<std::string> url);
  static void OverrideDependencyStatus(std::optional<std::string> status);
  // Tests: replaces what the file said (overrides still apply).
  static void Use(const ServiceSettings& s);
};

}  // namespace hs
