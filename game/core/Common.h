/*
 * Gives game code static logging, conditional warnings and assertions, all forwarding to the
 * engine log or throwing std::runtime_error. Overloads that take an argument list build their text
 * through Format first, so a malformed format string throws even from a plain log call.
 */
#pragma once
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace hs {

class Object;

// Static logging facade over the engine log, with numbered-placeholder
// formatting ("{0} of {1}").
class Common {
 public:
  static std::string Format(const std::string& format, const std::vector<std::string>& args);

  // The hs:: qualifier is needed because inside this class Log names these methods. The message
  // goes out as it is, so braces in it have no meaning.
  static void Log(const std::string& message) { hs::Log::Info(message); }
  static void Log(const std::string& format, const std::vector<std::string>& args) {
    hs::Log::Info(Format(format, args));
  }
  static void LogWarning(const std::string& message, const Object* context) {
    hs::Log::Warning(message, context);
  }
  static void LogWarning(const Object* context, const std::string& format,
                         const std::vector<std::string>& args) {
    hs::Log::Warning(Format(format, args), context);
  }
  // The condition states what should hold; the warning appears when it is false.
  static void Warning(bool condition, const std::string& message) {
    if (!condition) hs::Log::Warning(message);
  }
  static void Warning(bool condition, const std::string& message, const Object* context) {
    if (!condition) hs::Log::Warning(message, context);
  }
  static void Warning(bool condition, const Object* context, const std::string& format,
                      const std::vector<std::string>& args) {
    if (!condition) hs::Log::Warning(Format(format, args), context);
  }
  static void Assert(bool condition) {
    if (!condition) throw std::runtime_error("");
  }
  static void Assert(bool condition, const std::string& message) {
    if (!condition) throw std::runtime_error(message);
  }
  static void Assert(bool condition, const std::string& format,
                     const std::vector<std::string>& args) {
    // The text is built only on failure, so a bad format string stays unnoticed until then.
    if (!condition) throw std::runtime_error(Format(format, args));
  }
};

}  // namespace hs
