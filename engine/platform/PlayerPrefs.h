#pragma once
#include <string>

namespace hs {

// Small key-value settings, kept in "prefs.json" in the data folder. Setters
// change memory; Save() hands the file to a background write (also done at
// quit by the app, which waits for it): the frame that saves only encodes.
class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
  // Waits for the saves handed over, forgets what is in memory and reads the
  // file again on next use (tests, a changed data folder).
  static void Reload();
  static std::string FilePath();
};

}  // namespace hs
