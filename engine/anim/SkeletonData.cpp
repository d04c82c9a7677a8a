/*
 * Parses an object of named clips into SkeletonData. Read goes through the names, ReadClip through
 * a clip's tracks, ReadKeys through a key list and ReadKeyValue through a single value, with
 * ctx.Child giving each level its own error context. Each property of a track becomes a separate
 * AnimChannel with that track's path and curve. After a bad entry parsing goes on, so one pass can
 * report several errors, while the false result travels up and keeps the clip out of the set.
 */
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ComponentRegistry.h"

namespace hs {
namespace {

struct PropertyName {
  const char* name;
  AnimProperty property;
};
// A track key is accepted only if it has a row here; a new property also needs a case in
// ReadKeyValue and in SkeletonAnimation's Current and Write.
constexpr PropertyName kProperties[] = {
    {"position", AnimProperty::Position}, {"rotation", AnimProperty::Rotation},
    {"scale", AnimProperty::Scale},       {"color", AnimProperty::Color},
    {"alpha", AnimProperty::Alpha},       {"sprite", AnimProperty::Sprite},
    {"active", AnimProperty::Active},
};

// Fills the part of the key that SkeletonAnimation::Write reads for `p`, so both must agree on the
// slots.
bool ReadKeyValue(AnimProperty p, const Value& v, AnimKey& k, const FieldContext& ctx) {
  switch (p) {
    case AnimProperty::Position: {
      Vec3 pos;
      if (!ReadField(v, pos, ctx)) return false;
      k.v[0] = pos.x, k.v[1] = pos.y, k.v[2] = pos.z;
      return true;
    }
    case AnimProperty::Rotation: {
      float deg = 0;
      if (!ReadField(v, deg, ctx)) return false;
      k.v[0] = deg;
      return true;
    }
    case AnimProperty::Scale: {
      if (v.IsNumber()) {
        float f = 1;
        if (!ReadFloat(v, f, ctx)) return false;
        // A single number scales all three axes.
        k.v[0] = k.v[1] = k.v[2] = f;
        return true;
      }
      Vec3 s;
      if (!ReadField(v, s, ctx)) return false;
      // z is taken only from a three-element value: [1.2, 0.8] becomes 1.2, 0.8, 1.
      k.v[0] = s.x, k.v[1] = s.y, k.v[2] = (v.size() == 3 ? s.z : 1.f);
      return true;
    }
    case AnimProperty::Color: {
      Color c;
      if (!ReadField(v, c, ctx)) return false;
      k.v[0] = c.r, k.v[1] = c.g, k.v[2] = c.b, k.v[3] = c.a;
      return true;
    }
    case AnimProperty::Alpha: {
      float a = 0;
      if (!ReadField(v, a, ctx)) return false;
      // The same slot as a colour's alpha, where Write looks for it.
      k.v[3] = a;
      return true;
    }
    case AnimProperty::Sprite:
      return ReadField(v, k.text, ctx);
    case AnimProperty::Active:
      return ReadField(v, k.flag, ctx);
  }
  return false;
}

// [[t, value], ...] in ascending time.
bool ReadKeys(AnimProperty p, const Value& v, std::vector<AnimKey>& keys, const FieldContext& ctx) {
  if (!v.IsArray() || v.size() == 0) return ctx.TypeError("an array of [time, value] keys", v);
  bool ok = true;
  // Below any accepted time, so the first key passes the order check.
  float last = -1;
  for (size_t i = 0; i < v.size(); ++i) {
    const Value& kv = v[i];
    FieldContext kc = ctx.Child(i);
    // Position keys may be flat: [t, x, y(, z)].
    bool flatPosition = p == AnimProperty::Position && kv.IsArray() && kv.size() >= 3 &&
                        kv.size() <= 4 && kv[1].IsNumber();
    if (!kv.IsArray() || (kv.size() != 2 && !flatPosition) || !kv[0].IsNumber()) {
      ok = kc.TypeError("a key [time, value]", kv);
      continue;
    }
    AnimKey k;
    if (!ReadFloat(kv[0], k.time, kc.Child(size_t{0}))) {
      ok = false;
      continue;
    }
    if (k.time < 0) {
      kc.Child(size_t{0}).Error("a key time is a number of seconds from 0");
      ok = false;
      continue;
    }
    // Equal times are allowed; ApplyChannel turns them into a jump.
    if (k.time < last) {
      kc.Child(size_t{0}).Error("key times must not go backwards (" + std::to_string(k.time) +
                                " after " + std::to_string(last) + ")");
      ok = false;
      continue;
    }
    last = k.time;
    if (flatPosition) {
      // Regroups the numbers after the time, so the flat key [0, 1, 2] is read like [0, [1, 2]].
      Value rest = Value::MakeArray();
      for (size_t c = 1; c < kv.size(); ++c) rest.PushBack(kv[c]);
      ok = ReadKeyValue(p, rest, k, kc) && ok;
    } else {
      // The call stands before `&& ok` so that it still runs, and reports its own errors, after an
      // earlier key has failed.
      ok = ReadKeyValue(p, kv[1], k, kc.Child(size_t{1})) && ok;
    }
    keys.push_back(std::move(k));
  }
  return ok;
}

bool ReadClip(const Value& v, AnimClip& clip, const FieldContext& ctx) {
  if (!v.IsObject()) return ctx.TypeError("a clip {\"duration\", \"tracks\"}", v);
  bool ok = true;
  bool hasDuration = false;
  float lastKey = 0;
  for (const auto& [key, value] : v.AsMembers()) {
    FieldContext kc = ctx.Child(key);
    if (key == "duration") {
      if (!ReadField(value, clip.duration, kc)) {
        ok = false;
      } else if (!std::isfinite(clip.duration) || clip.duration < 0) {
        kc.Error("a duration is a number of seconds, 0 or more");
        ok = false;
      }
      hasDuration = true;
    } else if (key == "tracks") {
      if (!value.IsArray()) {
        ok = kc.TypeError("an array of tracks", value);
        continue;
      }
      for (size_t i = 0; i < value.size(); ++i) {
        const Value& tv = value[i];
        FieldContext tc = kc.Child(i);
        if (!tv.IsObject()) {
          ok = tc.TypeError("a track {\"path\", property keys}", tv);
          continue;
        }
        std::string path;
        AnimCurve curve = AnimCurve::Linear;
        // Path and curve are looked up before the property loop because each channel copies them,
        // wherever they stand among the track's members.
        if (const Value* pv = tv.Find("path"); pv && !ReadField(*pv, path, tc.Child("path")))
          ok = false;
        if (const Value* cv = tv.Find("curve")) {
          std::string c;
          if (!ReadField(*cv, c, tc.Child("curve"))) {
            ok = false;
          } else if (c == "linear") {
            curve = AnimCurve::Linear;
          } else if (c == "step") {
            curve = AnimCurve::Step;
          } else if (c == "smooth") {
            curve = AnimCurve::Smooth;
          } else {
            tc.Child("curve").Error("unknown curve \"" + c + "\" (linear, step, smooth)");
            ok = false;
          }
        }
        for (const auto& [tkey, tvalue] : tv.AsMembers()) {
          if (tkey == "path" || tkey == "curve") continue;
          const PropertyName* prop = nullptr;
          for (const auto& pn : kProperties)
            if (tkey == pn.name) prop = &pn;
          if (!prop) {
            tc.Child(tkey).Error("unknown track key \"" + tkey +
                                 "\" (path, curve, position, rotation, scale, color, alpha, "
                                 "sprite, active)");
            ok = false;
            continue;
          }
          // A track with "active" and "alpha" yields two channels on the same path.
          AnimChannel ch;
          ch.path = path;
          ch.property = prop->property;
          ch.curve = curve;
          if (!ReadKeys(prop->property, tvalue, ch.keys, tc.Child(tkey))) {
            ok = false;
            continue;
          }
          // Keys are in ascending time, so the last one is the latest. Channels ending at 0.3 and
          // 0.6 give 0.6.
          if (!ch.keys.empty()) lastKey = std::max(lastKey, ch.keys.back().time);
          clip.channels.push_back(std::move(ch));
        }
      }
    } else {
      kc.Error("unknown clip key \"" + key + "\" (duration, tracks)");
      ok = false;
    }
  }
  // A given duration wins over the key times, even if it is 0 or ends before the last key.
  if (!hasDuration) clip.duration = lastKey;
  return ok;
}

}  // namespace

bool SkeletonData::Read(const Value& v, SkeletonData& out, const FieldContext& ctx) {
  if (!v.IsObject()) return ctx.TypeError("an object of clips by name", v);
  bool ok = true;
  // Old clips go first, so `out` ends up with just the clips that parsed, even when the result is
  // false.
  out.clips.clear();
  for (const auto& [name, clip] : v.AsMembers()) {
    // Parsed into a local, so a half-read clip never reaches `out`.
    AnimClip c;
    if (ReadClip(clip, c, ctx.Child(name)))
      out.clips[name] = std::move(c);
    else
      ok = false;
  }
  return ok;
}

}  // namespace hs
