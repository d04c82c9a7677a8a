/*
 * Turns a play session into a line-based text file and back, and plays it into the engine again.
 * The recorder's observers and Note calls build text lines in one pending buffer, which goes to
 * the file after each frame, so Open has to come before Attach and before anything worth keeping
 * happens. Load parses that text into packed records that point into shared text and clock
 * buffers, and gives the result to its caller only when the whole parse succeeds. The replay then
 * walks those records with a forward cursor, so frames are fed in rising order, while clock steps
 * are looked up separately. A scene digest lets two runs be compared.
 */
#include "engine/host/SessionRecording.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/AtomicFile.h"
#include "engine/ui/TextInput.h"

namespace hs {
namespace fs = std::filesystem;
namespace {

constexpr const char* kMagic = "headscratch-replay";
constexpr size_t kMaxRecords = 20000000;
constexpr const char* kB64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes become four characters, and a tail of one or two bytes is padded with '='. The
// single byte 0x41 gives v = 0x410000, whose top two groups of six bits are both 16, so the text
// is "QQ==".
std::string Base64(const std::string& in) {
  std::string out;
  out.reserve((in.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    uint32_t v = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8) | uint8_t(in[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += kB64[(v >> s) & 63];
  }
  if (i < in.size()) {
    uint32_t v = uint8_t(in[i]) << 16;
    if (i + 1 < in.size()) v |= uint8_t(in[i + 1]) << 8;
    out += kB64[(v >> 18) & 63];
    out += kB64[(v >> 12) & 63];
    out += i + 1 < in.size() ? kB64[(v >> 6) & 63] : '=';
    out += '=';
  }
  // Lines are split at whitespace on loading, so an empty field would vanish and the field count
  // would no longer match. Unbase64 knows the lone "=" as the empty payload.
  if (out.empty()) out = "=";  // an empty payload still takes a field
  return out;
}

// Strict inverse of Base64: the length must be a multiple of four, and an unknown character or
// data after padding fails. On false, out may hold the bytes decoded so far, so callers must not
// use it.
bool Unbase64(const std::string& in, std::string* out) {
  out->clear();
  if (in == "=") return true;
  if (in.size() % 4) return false;
  for (size_t i = 0; i < in.size(); i += 4) {
    uint32_t v = 0;
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      char c = in[i + k];
      int d;
      // Padding counts only in the last two places of the last group. In "QQ==" pad reaches 2, so
      // one byte, 0x41, is kept from the group.
      if (c == '=' && i + 4 == in.size() && k >= 2) {
        d = 0;
        ++pad;
      } else {
        // strchr also matches the terminating zero of the alphabet, so a zero byte in the input is
        // turned away first; otherwise it would decode as 64.
        const char* p = c ? std::strchr(kB64, c) : nullptr;
        if (!p || pad) return false;
        d = static_cast<int>(p - kB64);
      }
      v = (v << 6) | static_cast<uint32_t>(d);
    }
    out->push_back(static_cast<char>((v >> 16) & 255));
    if (pad < 2) out->push_back(static_cast<char>((v >> 8) & 255));
    if (pad < 1) out->push_back(static_cast<char>(v & 255));
  }
  return true;
}

// 17 significant digits bring a double back to the same value when parsed, and 9 do so for the
// float overload below. A replay needs this, since a rounded step or position could make it drift
// from the recorded run.
std::string Num(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.17g", v);
  return b;
}
std::string Num(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.9g", static_cast<double>(v));
  return b;
}

// A data-folder file a recording may carry: a plain name, nothing that walks
// out of the folder or hides.
bool PlainName(const std::string& n) {
  // Whitespace and control characters are refused because the name is one field of a
  // space-separated line. The unsigned cast keeps bytes from 0x80 up, as in UTF-8 names, from
  // comparing as negative and being refused.
  if (n.empty() || n.size() > 128 || n[0] == '.') return false;
  for (char c : n)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) <= ' ') return false;
  return true;
}

// 64-bit on every platform (a page's long is 32 bits).
bool ParseLong(const std::string& s, long long lo, long long hi, long long* out) {
  // Nineteen digits can still exceed 64 bits. strtoll then returns the largest long long, which
  // the range check refuses as long as hi lies below it, as it does for the callers here.
  if (s.empty() || s.size() > 19) return false;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  // The whole field must be used up, so "12x" fails. out is written only on success.
  if (!end || *end || v < lo || v > hi) return false;
  *out = v;
  return true;
}

// The limit holds for both signs, and infinities and NaN, which strtod accepts as words, are
// refused.
bool ParseDouble(const std::string& s, double limit, double* out) {
  if (s.empty() || s.size() > 40) return false;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (!end || *end || !std::isfinite(v) || std::fabs(v) > limit) return false;
  *out = v;
  return true;
}

bool ParseFloat(const std::string& s, float* out) {
  double d;
  // Pointer positions and wheel deltas share this bound of ten million either way, checked before
  // the value is narrowed to float.
  if (!ParseDouble(s, 1e7, &d)) return false;
  *out = static_cast<float>(d);
  return true;
}

}  // namespace

// --- loading ---

InputEvent SessionRecording::InputOf(const Record& r) const {
  // The cast values were range-checked or set from the enums by Load, so a record built by hand
  // needs the same care.
  InputEvent e;
  e.kind = static_cast<InputEvent::Kind>(r.inputKind);
  e.code = r.code;
  e.down = r.on;
  e.pos = {r.x, r.y};
  e.phase = static_cast<TouchPhase>(r.phase);
  // Just commands own a slice of the text buffer; for the other input kinds at and length stay 0.
  if (e.kind == InputEvent::Kind::Command) e.command = TextOf(r);
  return e;
}

size_t SessionRecording::MemoryBytes() const {
  // Capacities are counted rather than sizes, because room reserved ahead of the records takes
  // memory too.
  size_t n = records.capacity() * sizeof(Record) + texts.capacity() +
             clocks.capacity() * sizeof(double) + scene.capacity();
  for (const auto& o : options) n += sizeof o + o.capacity();
  for (const auto& [name, bytes] : files) n += 2 * sizeof name + name.capacity() + bytes.capacity();
  return n;
}

bool SessionRecording::Load(const std::string& path, SessionRecording* out, std::string* error) {
  auto fail = [&](long line, const std::string& why) {
    if (error) *error = path + (line > 0 ? ":" + std::to_string(line) : "") + ": " + why;
    return false;
  };
  std::error_code ec;
  if (!fs::is_regular_file(path, ec))
    return fail(0, "not a recording (missing, or not a plain file)");
  auto size = fs::file_size(path, ec);
  // Checked before anything is read, so a huge file costs neither time nor memory.
  if (ec || size > kMaxFileBytes) return fail(0, "too large for a recording");
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(0, "cannot be read");

  SessionRecording r;
  {
    // One record a line at most: reserved once, so the records never take
    // twice their room while the vector grows.
    size_t lines = 0;
    char buf[65536];
    // The last block is usually short: read then reports failure but gcount is above 0, so it is
    // still counted. The next read gets nothing and ends the loop.
    while (in.read(buf, sizeof buf) || in.gcount() > 0)
      lines += static_cast<size_t>(std::count(buf, buf + in.gcount(), '\n'));
    // The extra one is for a last line without a newline. The cap keeps a file of many blank lines
    // from reserving more than the loader would accept.
    r.records.reserve(std::min<size_t>(lines + 1, kMaxRecords));
    // The counting pass ran to the end and left the stream in a failed state, in which seekg would
    // do nothing.
    in.clear();
    in.seekg(0);
  }
  std::string line;
  long n = 0;
  long long version = 0;
  bool begun = false, ended = false, cut = false;
  while (std::getline(in, line)) {
    ++n;
    // A last line without its newline was cut short by a crash: the replay
    // ends before it.
    const bool lastCut = in.eof();
    // Files whose lines end in CR LF load as well.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lastCut && !begun)
      return fail(n, "the recording is cut short inside its header (before its begin line)");
    std::istringstream ss(line);
    std::vector<std::string> f;
    for (std::string w; ss >> w;) f.push_back(w);
    if (n == 1) {
      if (f.size() != 2 || f[0] != kMagic) return fail(n, "not a recording");
      // The version is checked before other lines are read, since it decides whether the silence
      // rule applies further down.
      if (!ParseLong(f[1], kOldestVersion, kVersion, &version))
        return fail(n, "a recording of version " + f[1].substr(0, 20) +
                           " (this build reads versions " + std::to_string(kOldestVersion) +
                           " to " + std::to_string(kVersion) + ")");
      continue;
    }
    if (f.empty()) continue;
    if (ended) return fail(n, "records after the end");
    const std::string& k = f[0];
    // Header lines may come in any order, and a repeated single value replaces the earlier one.
    // Ranges are part of the conditions, so "size 0 960" matches no branch and is reported as an
    // unknown header line.
    if (!begun) {
      long long a = 0, b = 0;
      if (k == "begin" && f.size() == 1) {
        begun = true;
      } else if (k == "seed" && f.size() == 2 && ParseLong(f[1], 0, 4294967295LL, &a)) {
        r.seed = static_cast<uint32_t>(a);
      } else if (k == "size" && f.size() == 3 && ParseLong(f[1], 1, 16384, &a) &&
                 ParseLong(f[2], 1, 16384, &b)) {
        r.width = static_cast<int>(a);
        r.height = static_cast<int>(b);
      } else if (k == "scene" && f.size() == 2 && PlainName(f[1])) {
        r.scene = f[1];
      } else if (k == "wallclock" && f.size() == 2 && ParseDouble(f[1], 1e11, &r.wallClock)) {
      } else if (k == "reachability" && f.size() == 2 && ParseLong(f[1], 0, 2, &a)) {
        r.reachability = static_cast<int>(a);
      } else if (k == "utcoffset" && f.size() == 2 && ParseLong(f[1], -86400, 86400, &a)) {
        r.hasUtcOffset = true;
        r.utcOffset = static_cast<int>(a);
      } else if (k == "option" && f.size() == 2) {
        std::string arg;
        // Limits apply to the decoded text: 4096 bytes for one option and 64 options in all.
        if (!Unbase64(f[1], &arg) || arg.size() > 4096 || r.options.size() >= 64)
          return fail(n, "an option that cannot be read");
        r.options.push_back(std::move(arg));
      } else if (k == "file" && f.size() == 3 && PlainName(f[1])) {
        std::string bytes;
        if (!Unbase64(f[2], &bytes)) return fail(n, "a file that is not base64");
        if (bytes.size() > kMaxDataFileBytes) return fail(n, "a data file too large");
        if (r.files.size() >= 256) return fail(n, "too many data files");
        r.files[f[1]] = std::move(bytes);
      } else {
        return fail(n, "unknown header line");
      }
      continue;
    }
    long long frame = 0;
    // An end line that has its frame field is still taken without a newline, though it must pass
    // the frame checks below. Other unfinished lines are dropped even if they look whole, because
    // a number such as 12 may be the start of 1234.
    if (lastCut && !(k == "end" && f.size() == 2)) {
      cut = true;  // the recorder ends every line; this one is incomplete
      break;
    }
    if (f.size() < 2 || !ParseLong(f[1], 1, 1000000000L, &frame))
      return fail(n, "a record without its frame");
    long last = r.records.empty() ? 1 : r.records.back().frame;
    // Several records may share a frame, but none may go back: ClockFor searches the records by
    // frame and Feed moves through them once.
    if (frame < last) return fail(n, "frames out of order");
    if (frame > kMaxFrames)
      return fail(n, "frame " + std::to_string(frame) + " is past the longest replay (" +
                         std::to_string(kMaxFrames) + " frames, a day of play)");
    // The rule covers the end line too. After a line at frame 100, one at 3700 is accepted and one
    // at 3701 is refused.
    if (version >= 3 && frame - last > kMaxSilentFrames)
      return fail(n,
                  "frame " + std::to_string(frame) + " comes " + std::to_string(frame - last) +
                      " frames after the line before it; a recording has a line at least every " +
                      std::to_string(kMaxSilentFrames) + " frames");
    if (k == "end" && f.size() == 2) {
      r.endFrame = static_cast<long>(frame);
      ended = true;
      continue;
    }
    Record rec;
    rec.frame = static_cast<int32_t>(frame);
    long long a = 0, b = 0;
    bool ok = false;
    // Sets just the input kind, as a new record already has Kind::Input.
    auto input = [&](InputEvent::Kind kind) { rec.inputKind = static_cast<uint8_t>(kind); };
    // Appends the decoded text to the shared buffer and keeps its place in the record. With 5
    // bytes already stored, a text of 3 bytes gets at = 5 and length = 3. Decoded text is shorter
    // than its base64, so the file size limit keeps these offsets well within 32 bits.
    auto text = [&](const std::string& b64) {
      std::string t;
      if (!Unbase64(b64, &t) || t.size() > 4096) return false;
      rec.at = static_cast<uint32_t>(r.texts.size());
      rec.length = static_cast<uint32_t>(t.size());
      r.texts += t;
      return true;
    };
    // Each branch tests the kind together with its field count. A line that matches none leaves ok
    // false and is refused below, so a new kind needs a branch here as well as a writer in the
    // recorder.
    if (k == "m" && f.size() == 4) {
      input(InputEvent::Kind::MouseMove);
      ok = ParseFloat(f[2], &rec.x) && ParseFloat(f[3], &rec.y);
    } else if (k == "b" && f.size() == 6) {
      input(InputEvent::Kind::MouseButton);
      ok = ParseLong(f[2], 0, 2, &a) && ParseLong(f[3], 0, 1, &b) && ParseFloat(f[4], &rec.x) &&
           ParseFloat(f[5], &rec.y);
      // Assigned even when parsing failed, which does no harm because the record is then thrown
      // away.
      rec.code = static_cast<int32_t>(a);
      rec.on = b != 0;
    } else if (k == "w" && f.size() == 4) {
      input(InputEvent::Kind::Wheel);
      ok = ParseFloat(f[2], &rec.x) && ParseFloat(f[3], &rec.y);
    } else if (k == "f" && f.size() == 6) {
      input(InputEvent::Kind::Touch);
      ok = ParseLong(f[2], -1000000, 1000000, &a) && ParseLong(f[3], 0, 4, &b) &&
           ParseFloat(f[4], &rec.x) && ParseFloat(f[5], &rec.y);
      rec.code = static_cast<int32_t>(a);
      rec.phase = static_cast<uint8_t>(b);
    } else if (k == "k" && f.size() == 4) {
      input(InputEvent::Kind::Key);
      ok = ParseLong(f[2], 0, 1 << 30, &a) && ParseLong(f[3], 0, 1, &b);
      rec.code = static_cast<int32_t>(a);
      rec.on = b != 0;
    } else if (k == "c" && f.size() == 2) {
      input(InputEvent::Kind::CancelAll);
      rec.phase = static_cast<uint8_t>(TouchPhase::Canceled);
      ok = true;
    } else if (k == "a" && f.size() == 3) {
      input(InputEvent::Kind::Command);
      ok = text(f[2]);
    } else if (k == "x" && f.size() == 3) {
      rec.kind = Record::Kind::Text;
      ok = text(f[2]);
    } else if (k == "s" && f.size() == 4) {
      // The record has one integer field to spare, so the height travels in y. Whole numbers up to
      // 16384 are exact in a float, and Feed casts it back.
      rec.kind = Record::Kind::Size;
      ok = ParseLong(f[2], 1, 16384, &a) && ParseLong(f[3], 1, 16384, &b);
      rec.code = static_cast<int32_t>(a);
      rec.y = static_cast<float>(b);
    } else if ((k == "o" || k == "p") && f.size() == 3) {
      rec.kind = k == "o" ? Record::Kind::Focus : Record::Kind::Pause;
      ok = ParseLong(f[2], 0, 1, &a);
      rec.on = a != 0;
    } else if (k == "t" && f.size() == 3) {
      // The step goes to a separate double array, since the record's floats could not hold it
      // exactly; at is the index there.
      rec.kind = Record::Kind::Clock;
      double clock = 0;
      ok = ParseDouble(f[2], kMaxClockStep, &clock) && clock >= 0;
      rec.at = static_cast<uint32_t>(r.clocks.size());
      r.clocks.push_back(clock);
    }
    if (!ok) return fail(n, "a record that cannot be read: " + line.substr(0, 80));
    if (r.records.size() >= kMaxRecords) return fail(n, "too many records");
    r.records.push_back(rec);
  }
  if (n == 0) return fail(0, "empty, not a recording");
  // Reached when the last header line is complete but begin never came; a header line cut in the
  // middle is caught inside the loop.
  if (!begun) return fail(n, "the recording is cut short inside its header (no begin line)");
  if (cut) Log::Warning(path + ":" + std::to_string(n) + ": the last line is cut short, left out");
  // Without an end line the run is taken to last until its last kept record, or frame 1 if there
  // is none.
  if (!ended) r.endFrame = r.records.empty() ? 1 : r.records.back().frame;
  // Unlike the records, the clocks were not reserved up front, so growth may have left spare room.
  r.clocks.shrink_to_fit();
  *out = std::move(r);
  return true;
}

// --- recording ---

SessionRecorder::~SessionRecorder() { Close(); }

// Uses just the header part of h; its records are not written. The file is always written in the
// current version, whatever h was loaded from.
bool SessionRecorder::Open(const std::string& path, const SessionRecording& h, std::string* error) {
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  std::string head = std::string(kMagic) + " " + std::to_string(SessionRecording::kVersion) + "\n";
  head += "seed " + std::to_string(h.seed) + "\n";
  head += "size " + std::to_string(h.width) + " " + std::to_string(h.height) + "\n";
  head += "scene " + h.scene + "\n";
  head += "wallclock " + Num(h.wallClock) + "\n";
  head += "reachability " + std::to_string(h.reachability) + "\n";
  if (h.hasUtcOffset) head += "utcoffset " + std::to_string(h.utcOffset) + "\n";
  // Options are encoded because they may hold spaces, which would split the line into more fields
  // than Load accepts.
  for (const std::string& arg : h.options) head += "option " + Base64(arg) + "\n";
  // Names that Load would refuse are left out, since one such line would make the whole recording
  // unreadable.
  for (const auto& [name, bytes] : h.files)
    if (PlainName(name)) head += "file " + name + " " + Base64(bytes) + "\n";
  head += "begin\n";
  // The header already states this size, so NoteFrameStart writes a size line just when the screen
  // differs from it.
  width_ = h.width;
  height_ = h.height;
  pending_ = std::move(head);
  // Written at once, so a crash in the first frame still leaves a header that loads.
  Flush();
  return true;
}

void SessionRecorder::Attach(Scene& scene) {
  // The shared middle part has a space on both sides: a move to (3.5, 40) in frame 12 becomes "m
  // 12 3.5 40". The field order has to match the branches in Load.
  Input::SetObserver([this](const InputEvent& e) {
    std::string f = " " + std::to_string(Time::frameCount()) + " ";
    switch (e.kind) {
      case InputEvent::Kind::MouseMove:
        Line("m" + f + Num(e.pos.x) + " " + Num(e.pos.y));
        break;
      case InputEvent::Kind::MouseButton:
        Line("b" + f + std::to_string(e.code) + " " + (e.down ? "1 " : "0 ") + Num(e.pos.x) + " " +
             Num(e.pos.y));
        break;
      case InputEvent::Kind::Wheel:
        Line("w" + f + Num(e.pos.x) + " " + Num(e.pos.y));
        break;
      case InputEvent::Kind::Touch:
        Line("f" + f + std::to_string(e.code) + " " + std::to_string(static_cast<int>(e.phase)) +
             " " + Num(e.pos.x) + " " + Num(e.pos.y));
        break;
      case InputEvent::Kind::Key:
        Line("k" + f + std::to_string(e.code) + (e.down ? " 1" : " 0"));
        break;
      case InputEvent::Kind::CancelAll:
        // No fields follow the frame, so the trailing space is dropped.
        Line("c" + f.substr(0, f.size() - 1));
        break;
      case InputEvent::Kind::Command:
        Line("a" + f + Base64(e.command));
        break;
    }
  });
  TextInput::SetObserver([this](const std::string& text) {
    Line("x " + std::to_string(Time::frameCount()) + " " + Base64(text));
  });
  // Observers only add to the pending text; this hook writes it once a frame instead of once an
  // event.
  scene.hooks.afterFrame.push_back([this] { Flush(); });
}

void SessionRecorder::NoteFrameStart() {
  std::string f = std::to_string(Time::frameCount());
  double rt = Time::state().realtime;
  double step = SessionRecording::kStep;  // the first frame's, as in a replay
  // lastClock_ starts at -1, so the first call has nothing to subtract from and counts one plain
  // step.
  if (lastClock_ >= 0) {
    // Capped at the largest step Load accepts, so a very long sleep does not make the file
    // unreadable.
    double d = std::min(rt - lastClock_, SessionRecording::kMaxClockStep);
    // Differences of two large clock readings carry rounding noise; without this tolerance nearly
    // each frame would get a line.
    if (std::fabs(d - SessionRecording::kStep) > 1e-9) {
      // Line also moves lastLineFrame_ to this frame, so the quiet-stretch check below does not
      // add a second clock line.
      Line("t " + f + " " + Num(d));
      step = d;  // the text reads back to the same number
    }
  }
  // Keeps the real reading, not the capped one, so time beyond the cap is dropped instead of
  // showing up again in the next frame.
  lastClock_ = rt;
  if (step > 0) clock_ += step;  // as ManualClock::Advance adds it
  // A quiet stretch still gets a line now and then (a plain step, which the
  // replay would take anyway), so the file bounds the replay's length.
  if (Time::frameCount() - lastLineFrame_ >= SessionRecording::kMaxSilentFrames)
    Line("t " + f + " " + Num(step));
  if (Screen::width() != width_ || Screen::height() != height_) {
    width_ = Screen::width();
    height_ = Screen::height();
    Line("s " + f + " " + std::to_string(width_) + " " + std::to_string(height_));
  }
}

void SessionRecorder::NoteFocus(bool focused) {
  Line("o " + std::to_string(Time::frameCount()) + (focused ? " 1" : " 0"));
}
void SessionRecorder::NotePause(bool paused) {
  Line("p " + std::to_string(Time::frameCount()) + (paused ? " 1" : " 0"));
}

void SessionRecorder::Line(const std::string& s) {
  // Notes that arrive before Open or after Close are dropped here, so callers need not check.
  if (!file_) return;
  // Recorded frames count from 1, so a line made before the first frame is treated as belonging to
  // it.
  lastLineFrame_ = std::max(1, Time::frameCount());
  pending_ += s;
  pending_ += '\n';
}

void SessionRecorder::Flush() {
  if (!file_ || pending_.empty()) return;
  std::fwrite(pending_.data(), 1, pending_.size(), file_);
  // Hands the bytes to the system, so they outlive a crash of this process.
  std::fflush(file_);
  pending_.clear();
}

void SessionRecorder::Close() {
  // Makes a second call harmless, as when the destructor runs after an explicit Close.
  if (!file_) return;
  // The observers go first, so that no event can add a line after the end line, which Load would
  // refuse.
  Input::SetObserver(nullptr);
  TextInput::SetObserver(nullptr);
  // Needs file_ still set, because Line and Flush do nothing without it.
  Line("end " + std::to_string(std::max(1, Time::frameCount())));
  Flush();
  std::fclose(file_);
  file_ = nullptr;
}

// --- replaying ---

double SessionReplay::ClockFor(long frame) const {
  // The clock record of `frame`, if any (records are in frame order).
  auto it =
      std::lower_bound(r_.records.begin(), r_.records.end(), frame,
                       [](const SessionRecording::Record& rec, long f) { return rec.frame < f; });
  // The search lands on the first record at or after the frame. With records at frames 3, 5, 5 and
  // 8, frame 5 scans two of them, while frame 6 lands on 8 and takes the plain step. Feed's cursor
  // is not touched, so this may be called before or after it.
  for (; it != r_.records.end() && it->frame == frame; ++it)
    if (it->kind == SessionRecording::Record::Kind::Clock) return r_.ClockOf(*it);
  return SessionRecording::kStep;
}

void SessionReplay::Feed(Scene& scene, long frame) {
  // Feeding the same frame twice passes, but the second call finds the cursor already past its
  // records and feeds nothing. Records of frames that were jumped over are skipped, not caught up.
  HS_ASSERT(frame >= lastFed_, "a replay is fed its frames in order");
  lastFed_ = frame;
  while (next_ < r_.records.size() && r_.records[next_].frame < frame) ++next_;
  for (; next_ < r_.records.size() && r_.records[next_].frame == frame; ++next_) {
    const auto& rec = r_.records[next_];
    switch (rec.kind) {
      case SessionRecording::Record::Kind::Input:
        Input::Feed(r_.InputOf(rec));
        break;
      case SessionRecording::Record::Kind::Text:
        TextInput::Feed(r_.TextOf(rec));
        break;
      case SessionRecording::Record::Kind::Size:
        Screen::SetSize(rec.code, static_cast<int>(rec.y));
        break;
      case SessionRecording::Record::Kind::Focus:
        // The application's flag is passed on before the scene hears of the change, so handlers
        // that read it see the new state.
        Application::isFocused(rec.on);
        scene.SendApplicationFocus(rec.on);
        break;
      case SessionRecording::Record::Kind::Pause:
        scene.SendApplicationPause(rec.on);
        break;
      case SessionRecording::Record::Kind::Clock:
        break;  // ClockFor
    }
  }
}

bool SessionReplay::WriteFiles(const std::string& dir, std::string* error) const {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // The result of creating the folder is judged here: a failure shows as a missing folder. Files
  // left from another run would change the starting state, so they are refused.
  if (!fs::is_directory(dir, ec) || !fs::is_empty(dir, ec)) {
    if (error) *error = "a replay needs an empty data folder, and " + dir + " is not";
    return false;
  }
  for (const auto& [name, bytes] : r_.files) {
    std::string why;
    // Stops at the first failure and leaves the files already written in place, so a retry needs
    // an emptied folder.
    if (!AtomicFile::Write((fs::path(dir) / name).string(), bytes, &why)) {
      if (error) *error = "cannot write " + name + " into " + dir + ": " + why;
      return false;
    }
  }
  return true;
}

// --- state ---

namespace {
// Folds bytes in one at a time, xor then multiply, as FNV-1a does. The result depends on byte
// order but not on how the bytes are divided between calls.
void Mix(uint64_t& h, const void* p, size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (size_t i = 0; i < n; ++i) {
    h ^= b[i];
    h *= 1099511628211ull;
  }
}
// Visits an object before its children. Positions go in as raw bytes, so the smallest difference
// in a coordinate changes the digest.
void DigestTree(uint64_t& h, const Transform* t, const GameObject* skip) {
  const GameObject* go = t->gameObject();
  if (go == skip) return;
  Mix(h, go->name().data(), go->name().size());
  char active = go->activeSelf() ? 1 : 0;
  Mix(h, &active, 1);
  Vec3 p = t->localPosition();
  Mix(h, &p.x, sizeof p.x);
  Mix(h, &p.y, sizeof p.y);
  Mix(h, &p.z, sizeof p.z);
  int n = t->childCount();
  // The child count adds the shape of the tree: a child and a sibling with the same names and
  // positions do not feed the same bytes.
  Mix(h, &n, sizeof n);
  for (int i = 0; i < n; ++i) DigestTree(h, t->GetChild(i), skip);
}
}  // namespace

uint64_t SceneDigest(const Scene& scene, const GameObject* skip) {
  uint64_t h = 1469598103934665603ull;
  for (const Transform* r : scene.roots()) DigestTree(h, r, skip);
  return h;
}

// A false result is partial, not empty: out still holds the files that fitted, and error names
// those left out.
bool ReadDataFiles(const std::string& dir, std::map<std::string, std::string>* out,
                   std::string* error) {
  out->clear();
  std::error_code ec;
  std::vector<std::string> skipped;
  // The error-code forms do not throw. A folder that cannot be opened ends the loop at once and
  // yields no files.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // The folder's lock file belongs to the running process, not to the state a replay starts
    // from.
    if (!it->is_regular_file(ec) || !PlainName(name) || name == FolderLock::kFileName) continue;
    auto size = it->file_size(ec);
    if (ec || size > SessionRecording::kMaxDataFileBytes || out->size() >= 256) {
      skipped.push_back(name);
      continue;
    }
    std::ifstream in(it->path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Checked again on the bytes read, because the file may have grown since its size was taken.
    if (bytes.size() > SessionRecording::kMaxDataFileBytes) {
      skipped.push_back(name);
      continue;
    }
    (*out)[name] = std::move(bytes);
  }
  if (!skipped.empty()) {
    std::string list;
    for (const auto& s : skipped) list += (list.empty() ? "" : ", ") + s;
    if (error) *error = "left out of the recording (too large or too many): " + list;
    return false;
  }
  return true;
}

}  // namespace hs
