#pragma once

namespace hs {

// Source of time for the frame loop.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since an arbitrary fixed origin, never decreasing.
  virtual double Now() const = 0;
};

class RealClock final : public Clock {
 public:
  RealClock();
  double Now() const override;

 private:
  double origin_;
};

// Stepped by tests and by the headless loop.
class ManualClock final : public Clock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) {
    if (seconds > 0) now_ += seconds;
  }

 private:
  double now_ = 0;
};

}  // namespace hs
