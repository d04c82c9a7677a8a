#pragma once

namespace hs {

enum class Ease {
  Unset,  // the default ease (OutQuad)
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for normalised time t in [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace hs
