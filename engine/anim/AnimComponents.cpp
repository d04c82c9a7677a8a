/*
 * Makes the skeleton components loadable from content: it registers their fields and supplies
 * readers for values that need more than a plain copy. Reading has two stages. A reader stores
 * what it can at once, and leaves references and checks that depend on other objects to callbacks
 * queued with DeferRef and DeferLate. Those callbacks hold references to the components, which
 * have to stay alive at the same address until they have run.
 */
#include "engine/anim/AnimComponents.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace hs {

namespace {

bool ReadClips(SkeletonAnimation& s, const Value& v, const FieldContext& ctx) {
  if (v.IsString()) {
    // Shares the clips of another skeleton of the file, once references resolve.
    auto holder = std::make_shared<SkeletonDataAsset>();
    if (!ReadField(v, *holder, ctx)) return false;
    // The holder is on the heap because the deferred reference writes through a raw pointer to it
    // after this function has returned; the capture keeps it alive until then. If the reference
    // failed, it is still empty and the skeleton's data is left alone.
    ctx.DeferLate([&s, holder] {
      if (*holder) s.SetSkeletonData(*holder);
    });
    return true;
  }
  auto data = std::make_shared<SkeletonData>();
  if (!SkeletonData::Read(v, *data, ctx)) return false;
  // Track paths are checked once the whole piece is built.
  for (const auto& [name, clip] : data->clips) {
    FieldContext cc = ctx.Child(name);
    for (const AnimChannel& ch : clip.channels) {
      // These paths name no child, so there is nothing to look up.
      if (ch.path.empty() || ch.path == "/") continue;
      std::string path = ch.path;
      cc.DeferLate([&s, path, cc] {
        // Find takes a path relative to the skeleton, so a leading slash is cut: "/Arm" is looked
        // up as "Arm".
        std::string rel = path.front() == '/' ? path.substr(1) : path;
        if (!s.transform()->Find(rel))
          cc.Error("track path \"" + path + "\" does not resolve below \"" +
                   s.gameObject()->name() + "\"");
      });
    }
  }
  s.SetSkeletonData(std::move(data));
  return true;
}

// Accepts the exact name or an integer from 0 to 2. The integer is cast straight to the enum, so
// the enumerators' values are part of the content format.
bool ReadMask(SkeletonAnimation& s, const Value& v, const FieldContext& ctx) {
  static const std::pair<const char*, SpriteMaskInteraction> kNames[] = {
      {"None", SpriteMaskInteraction::None},
      {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
      {"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask}};
  for (const auto& [name, m] : kNames)
    if (v.IsString() && v.AsString() == name) {
      s.maskInteraction(m);
      return true;
    }
  if (v.IsInt() && v.AsInt() >= 0 && v.AsInt() <= 2) {
    s.maskInteraction(static_cast<SpriteMaskInteraction>(v.AsInt()));
    return true;
  }
  return ctx.TypeError("None, VisibleInsideMask or VisibleOutsideMask", v);
}

bool ReadStarting(SkeletonAnimation& s, const Value& v, const FieldContext& ctx) {
  std::string name;
  if (!ReadField(v, name, ctx)) return false;
  s.startingAnimation(name);
  // The name is stored at once but checked late, because clips shared from another skeleton are
  // themselves set only in a late callback. An empty name is not checked.
  if (!name.empty())
    ctx.DeferLate([&s, name, ctx] {
      if (!s.HasAnimation(name)) ctx.Error("no clip \"" + name + "\" in this skeleton's clips");
    });
  return true;
}

bool ReadBone(BoneFollower& b, const Value& v, const FieldContext& ctx) {
  if (!ReadField(v, b.boneName, ctx)) return false;
  // The skeleton field may still be an unresolved reference here, so the bone is looked up later.
  // A follower without a skeleton is not checked.
  ctx.DeferLate([&b, ctx] {
    if (b.skeleton && !b.bone())
      ctx.Error("bone \"" + b.boneName + "\" does not resolve below \"" +
                b.skeleton->gameObject()->name() + "\"");
  });
  return true;
}

}  // namespace

// Null leaves the asset empty, an object is read into new data, and a string names a skeleton
// whose data is shared. For a string, true means only that the lookup is queued; the asset stays
// empty until it resolves.
bool FieldTraits<SkeletonDataAsset>::Read(const Value& v, SkeletonDataAsset& out,
                                          const FieldContext& ctx) {
  out.reset();
  if (v.IsNull()) return true;
  if (v.IsObject()) {
    auto data = std::make_shared<SkeletonData>();
    if (!SkeletonData::Read(v, *data, ctx)) return false;
    out = std::move(data);
    return true;
  }
  if (!v.IsString()) return ctx.TypeError("a clips object or the path of a skeleton", v);
  // The callback writes through this pointer, so the asset must not move or be destroyed before
  // references resolve.
  SkeletonDataAsset* slot = &out;
  std::string path = v.AsString();
  ctx.DeferRef(path, [slot, path](GameObject* g, Component* named) -> std::string {
    // A path that names a component must name a SkeletonAnimation; one that names just an object
    // takes the SkeletonAnimation found on it.
    auto* s =
        named ? dynamic_cast<SkeletonAnimation*>(named) : g->GetComponent<SkeletonAnimation>();
    if (!s)
      return "reference \"" + path + "\" does not resolve: the object has no SkeletonAnimation";
    *slot = s->skeletonData();
    return {};
  });
  return true;
}

void RegisterAnimComponents(ComponentRegistry& r) {
  r.Add<SkeletonAnimation>()
      .Custom("clips", &ReadClips)
      .Custom("animation", &ReadStarting)
      .Field("loop", &SkeletonAnimation::startingLoop)
      .Field("timeScale", &SkeletonAnimation::timeScale)
      .Custom("maskInteraction", &ReadMask)
      // A one-off clip bound to a control or a reaction ("arg": the clip's
      // name); track 1, so the level's own clips on track 0 keep playing.
      .MethodFn("Play", [](SkeletonAnimation& s, const Value& v) {
        s.SetAnimation(1, v.AsString(), false);
      });
  // Takes over the fields and the Play method registered above, so an addition there reaches this
  // type too.
  r.Add<SkeletonGraphic>().Base<SkeletonAnimation>();
  r.Add<BoneFollower>()
      .Field("skeleton", &BoneFollower::skeleton)
      .Custom("bone", &ReadBone)
      .Field("followPosition", &BoneFollower::followPosition)
      .Field("followRotation", &BoneFollower::followRotation);
}

}  // namespace hs
