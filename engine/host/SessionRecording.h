#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace hs {

class GameObject;
class Scene;

// A recorded session: what a run needs to play again exactly (the seed, the
// screen, the scene, the wall clock at the start, the data folder's files)
// and, frame by frame, everything that came from outside: input events, typed
// text, screen sizes, focus and minimise, and the clock when it was not the
// headless 1/60 s step.
//
// The file is text, one record a line: "headscratch-replay 2", the header
// lines, "begin", then "<kind> <frame> ..." lines in frame order and
// "end <frame>" (missing after a crash: the replay stops at the last frame
// it has, and a last line the crash cut short is left out). Version 1 files
// (no options, no time zone) still load.
struct SessionRecording {
  static constexpr int kVersion = 3;
  static constexpr int kOldestVersion = 1;
  static constexpr double kStep = 1.0 / 60.0;
  // The longest clock step between two frames (a machine asleep for a month
  // and woken plays on; the record keeps no more).
  static constexpr double kMaxClockStep = 30 * 86400.0;
  // A version 3 recording has a line at least this often (the recorder adds a
  // plain clock step to a quiet stretch), so its length is bounded by what its
  // lines can span; a longer silence is refused.
  static constexpr long kMaxSilentFrames = 3600;
  // The longest replay of any version: a day of play at 60 frames a second
  // (about a minute to replay headless).
  static constexpr long kMaxFrames = 60L * 60 * 60 * 24;
  // What a loaded recording holds in memory is at most this many times the
  // file's size (its records are packed; MemoryBytes measures it).
  static constexpr size_t kMaxMemoryPerFileByte = 8;

  uint32_t seed = 0;
  int width = 540, height = 960;
  std::string scene = "Game";
  double wallClock = 0;  // the wall clock at frame 1, seconds since 1970
  int reachability = 0;  // NetworkReachability at the start, held for the run
  // The local time zone's offset from UTC at the start (seconds east), which
  // decides the player's calendar day; unknown in version 1 files.
  bool hasUtcOffset = false;
  int utcOffset = 0;
  // The command-line options that change how the game behaves (developer
  // mode, ad faults, remote config...), as they were typed.
  std::vector<std::string> options;
  // The data folder's files at the start (plain names only).
  std::map<std::string, std::string> files;

  // One recorded line, packed (a recording may hold millions): its text
  // (typed text, a command) lives in `texts`, a clock step in `clocks`.
  struct Record {
    enum class Kind : uint8_t { Input, Text, Size, Focus, Pause, Clock } kind = Kind::Input;
    uint8_t inputKind = 0;  // InputEvent::Kind
    uint8_t phase = 0;      // TouchPhase
    bool on = false;        // a key or button down; Focus, Pause
    int32_t frame = 0;
    int32_t code = 0;             // button, finger or key; Size: the width
    float x = 0, y = 0;           // the pointer or the wheel's delta; Size: y is the height
    uint32_t at = 0, length = 0;  // Text, Command: a slice of `texts`; Clock: `clocks[at]`
  };
  std::vector<Record> records;
  std::string texts;
  std::vector<double> clocks;
  long endFrame = 0;  // the last frame of the run

  InputEvent InputOf(const Record& r) const;
  std::string TextOf(const Record& r) const { return texts.substr(r.at, r.length); }
  double ClockOf(const Record& r) const { return clocks[r.at]; }
  // The bytes the loaded recording holds (its records, texts, clocks, files).
  size_t MemoryBytes() const;

  // Reads a file; false with `error` (line number and what is wrong).
  static bool Load(const std::string& path, SessionRecording* out, std::string* error);
  // The largest file and data-folder file a recording may hold.
  static constexpr size_t kMaxFileBytes = 64u << 20;
  static constexpr size_t kMaxDataFileBytes = 4u << 20;
};

// Writes a session as it runs. Open, then Attach to the scene after input is
// installed; every frame's records go out at the end of the frame (flushed,
// so a crash keeps what led to it).
class SessionRecorder {
 public:
  SessionRecorder() = default;
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // Writes the header (the data folder's files included); false with `error`.
  bool Open(const std::string& path, const SessionRecording& header, std::string* error);
  // Starts observing input and text, and writes after each frame of `scene`.
  void Attach(Scene& scene);
  // Call after the platform pumped its events in phase 1 (screen size, clock).
  void NoteFrameStart();
  // What the replay's manual clock reads in this frame: the recorded steps
  // added up as the replay adds them.
  double clock() const { return clock_; }
  void NoteFocus(bool focused);
  void NotePause(bool paused);
  // Writes "end" and closes; also done by the destructor.
  void Close();

 private:
  void Line(const std::string& s);
  void Flush();

  std::FILE* file_ = nullptr;
  std::string pending_;
  int width_ = 0, height_ = 0;
  double lastClock_ = -1;
  double clock_ = 0;
  long lastLineFrame_ = 1;  // the frame of the last line written
};

// Plays a recording back: the caller sets the clock for each frame from
// ClockFor and calls Feed in phase 1 before Input::Update.
class SessionReplay {
 public:
  explicit SessionReplay(SessionRecording recording) : r_(std::move(recording)) {}
  const SessionRecording& recording() const { return r_; }
  // The manual clock's reading for `frame` (frame 1 reads kStep, as a plain
  // headless run does).
  double ClockFor(long frame) const;
  // Feeds everything recorded for `frame` to input, text, the screen and the scene.
  void Feed(Scene& scene, long frame);
  long endFrame() const { return r_.endFrame; }

  // Writes the recorded data-folder files into `dir`, which must be empty;
  // false with `error`.
  bool WriteFiles(const std::string& dir, std::string* error) const;

 private:
  SessionRecording r_;
  size_t next_ = 0;
  long lastFed_ = 0;
};

// A digest of the scene's state: every object's name, activity and position,
// in hierarchy order. Two runs that reached the same state print the same.
// `skip` leaves out one tree (the bot of a recorded run, which its replay has not).
uint64_t SceneDigest(const Scene& scene, const GameObject* skip = nullptr);

// Reads the data folder's regular files at the top level (a recording's
// start state); false with `error` when one is too large to keep.
bool ReadDataFiles(const std::string& dir, std::map<std::string, std::string>* out,
                   std::string* error);

}  // namespace hs
