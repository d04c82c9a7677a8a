#pragma once

namespace hs {

// The reminders' ids and texts.
struct Mobile_Notification {
  static constexpr int D1_Push_Id = 10001;
  static constexpr int D3_Push_Id = 10002;
  static constexpr int D7_Push_Id = 10003;
  // The daily-reward reminder; the game schedules none today.
  static constexpr int Daily_Push_Id = 10004;

  static constexpr const char* content_1 = "Yesterday, you pass level {0}, let's make new goals!";
  static constexpr const char* content_2 = "Great mind-challenging are waiting for you \U0001F970";
  static constexpr const char* content_3 = "We just update more level, let's explore \u2764";
};

}  // namespace hs
