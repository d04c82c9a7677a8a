#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hs {

class Transform;

// The full-screen house ad a local ad network shows over the game: artwork
// from the game's own sprites, a line of text, a countdown and a close button.
// Interstitials and app-open ads can be closed once the countdown ends; a
// rewarded ad pays when its countdown ends and can be skipped before that (the
// skip pays nothing). The countdown runs on unscaled time, so it goes on while
// the game under it is frozen. Escape does what the visible button does, and
// nothing else takes that press (nothing at all while the button is hidden).
class HouseAdPanel final : public Component {
  HS_COMPONENT_NOCOPY(HouseAdPanel)

 public:
  enum class Kind { Interstitial, Rewarded, AppOpen };
  struct Callbacks {
    std::function<void()> countdownDone;  // rewarded: the reward is earned
    std::function<void()> clicked;        // the artwork was pressed
    std::function<void()> closed;         // the panel is gone
  };

  // Builds the panel under `parent` (a canvas) and starts its countdown.
  static HouseAdPanel* Open(Transform* parent, Kind kind, float seconds, const std::string& art,
                            const std::string& line, Callbacks callbacks);
  // The panel on screen, if any.
  static HouseAdPanel* Current();

  Kind kind() const { return kind_; }
  float remaining() const { return remaining_; }
  bool countdownDone() const { return done_; }
  // Whether the close button is shown (a rewarded ad's skip counts).
  bool closable() const;
  // What the close (or skip) button does; ignored while it is hidden.
  void Close();
  void Click();
  Button* closeButton() const { return closeButton_.get(); }
  const std::string& line() const { return line_; }
  // The line as shown (in the current language).
  std::string shownLine() const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Build(const std::string& art);
  void Refresh();

  Kind kind_ = Kind::Interstitial;
  float remaining_ = 0;
  bool done_ = false;
  bool closed_ = false;
  std::string line_;
  Callbacks callbacks_;
  Ref<Text> lineText_;
  Ref<Text> countdown_;
  Ref<Text> closeLabel_;
  Ref<Button> closeButton_;
  static inline Ref<HouseAdPanel> current_;
};

// The banner: a strip across the bottom of the screen with a small house ad.
class HouseAdBanner final : public Component {
  HS_COMPONENT_NOCOPY(HouseAdBanner)

 public:
  static HouseAdBanner* Open(Transform* parent, float height, const std::string& art,
                             const std::string& line, float r, float g, float b);
  static HouseAdBanner* Current();
  // The line as shown (in the current language).
  std::string shownLine() const { return lineText_ ? lineText_->text() : std::string(); }

 protected:
  void OnDestroy() override;

 private:
  std::string line_;  // a text-table key, or the text itself
  Ref<Text> lineText_;
  Ref<Text> badgeText_;
  int languageListener_ = 0;
  static inline Ref<HouseAdBanner> current_;
};

}  // namespace hs
