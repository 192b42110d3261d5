/*
 * Turns the JSON text of a skeleton into a SkeletonData and finds attachments in it.
 * SkeletonData::parse lets one Reader pass through the readers of bones, slots, skins and
 * animations, in that order, because each turns names into indices of lists filled before it. The
 * Reader carries the length scale and the first fault; a reader that meets a fault reports it
 * there and returns, and parse hands the text out as the error. Everything is checked while
 * reading, so stored indices point at existing bones and slots, and key times do not run
 * backwards.
 */
#include "engine/scene/skeleton/SkeletonData.h"

#include "engine/core/BoundedJson.h"

#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

// Walks the JSON tree; the first fault is kept and everything after it is a
// no-op, so the readers below stay straight-line code.
class Reader {
public:
    // The scale is applied to lengths only, through length() or by hand with scale(); angles,
    // scale factors, times and alpha stay as written in the file.
    explicit Reader(float scale) : scale_(scale) {}

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // Later reasons are ignored, so the message names the root cause and not a follow-up. `why`
    // must not be empty, because an empty error_ is what failed() takes for success.
    void fail(const std::string& why) {
        if (error_.empty()) {
            error_ = why;
        }
    }

    // Objects take only the keys the format knows, so a typo is a fault.
    bool isObject(const json& j, const std::string& where,
                  std::initializer_list<const char*> keys) {
        if (!j.is_object()) {
            fail(where + " is not an object");
            return false;
        }
        for (const auto& [key, value] : j.items()) {
            // An empty key list accepts any key. It is meant for objects whose keys are names
            // chosen in the file, such as skins, bones or animations; the caller then looks those
            // names up itself where they must exist.
            bool known = keys.size() == 0;
            for (const char* k : keys) {
                known = known || key == k;
            }
            if (!known) {
                fail(where + " has unknown key " + key);
                return false;
            }
        }
        // Also false when an earlier read failed although this object is fine, so a caller that
        // tests the result stops on old faults too.
        return !failed();
    }

    // An absent key gives `fallback` untested and is no fault; a present key of the wrong type or
    // size is one. The comparison is negated so that NaN would fail as well. The limit applies to
    // the number in the file, before any scaling.
    float number(const json& obj, const char* key, float fallback, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            return fallback;
        }
        // Bounded, so no pose can reach infinity.
        if (!it->is_number() || !(std::abs(it->get<double>()) <= 1e6)) {
            fail(where + "." + key + " is not a number within +/- 1000000");
            return fallback;
        }
        return it->get<float>();
    }
    // A position or offset: absent means 0, which needs no scaling. With scale 0.5 a value of 40
    // becomes 20.
    float length(const json& obj, const char* key, const std::string& where) {
        return number(obj, key, 0.0f, where) * scale_;
    }

    // A string; "" when absent and not required.
    std::string text(const json& obj, const char* key, const std::string& where,
                     bool required = false) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) {
                fail(where + " has no " + key);
            }
            return {};
        }
        // A present but empty string is a fault, so when nothing has failed, "" from here can only
        // mean that the key was absent. The callers rely on this for parent, region and blend.
        if (!it->is_string() || it->get<std::string>().empty()) {
            fail(where + "." + key + " is not a name");
            return {};
        }
        return it->get<std::string>();
    }

    bool flag(const json& obj, const char* key, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            return false;
        }
        if (!it->is_boolean()) {
            fail(where + "." + key + " is not true or false");
            return false;
        }
        return it->get<bool>();
    }

    // Only x and y are lengths. The scale factors default to 1, so an object that names none of
    // these keys gives the identity transform.
    SkeletonTransform transform(const json& obj, const std::string& where) {
        SkeletonTransform t;
        t.x = length(obj, "x", where);
        t.y = length(obj, "y", where);
        t.rotation = number(obj, "rotation", 0.0f, where);
        t.scaleX = number(obj, "scaleX", 1.0f, where);
        t.scaleY = number(obj, "scaleY", 1.0f, where);
        return t;
    }

    float scale() const { return scale_; }

private:
    float scale_;
    std::string error_;
};

// Position of the first item with that name, or -1. A plain scan, so each lookup costs time in
// proportion to the list; names are kept unique by the readers of bones and slots.
template <class T> int indexOf(const std::vector<T>& items, const std::string& name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void readBones(Reader& r, const json& root, SkeletonData& out) {
    auto it = root.find("bones");
    if (it == root.end() || !it->is_array() || it->empty()) {
        r.fail("bones is not a list of at least one bone");
        return;
    }
    for (const json& j : *it) {
        std::string where = "bone " + std::to_string(out.bones.size());
        if (!r.isObject(j, where, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"})) {
            return;
        }
        BoneData bone;
        bone.name = r.text(j, "name", where, true);
        std::string parent = r.text(j, "parent", where);
        bone.setup = r.transform(j, where);
        // Must come before the lookups below: after a fault the strings may be "" and would be
        // judged as if the file had said so.
        if (r.failed()) {
            return;
        }
        if (indexOf(out.bones, bone.name) >= 0) {
            r.fail("repeated bone " + bone.name);
            return;
        }
        // The bone is not in out.bones yet, so naming itself or a later bone fails. Every stored
        // parent index is therefore lower than the bone's own, which rules out cycles and lets
        // parents be handled before children in one forward pass. With root listed first and arm
        // second, arm gets parent 0. Without a parent key the default of BoneData stays.
        if (!parent.empty() && (bone.parent = indexOf(out.bones, parent)) < 0) {
            r.fail(where + " has a parent not listed before it: " + parent);
            return;
        }
        out.bones.push_back(std::move(bone));
    }
}

// Returns false only after reporting a fault; without a color key the slot keeps its default
// colour and alpha.
bool readColor(Reader& r, const json& j, const std::string& where, SlotData& slot) {
    auto it = j.find("color");
    if (it == j.end()) {
        return true;
    }
    if (!it->is_array() || it->size() != 4) {
        r.fail(where + ".color is not four numbers");
        return false;
    }
    float c[4];
    for (size_t i = 0; i < 4; ++i) {
        const json& v = (*it)[i];
        if (!v.is_number() || !(v.get<double>() >= 0.0 && v.get<double>() <= 1.0)) {
            r.fail(where + ".color has a channel outside 0..1");
            return false;
        }
        c[i] = v.get<float>();
    }
    // Rounds to the nearest byte: 0.5 * 255 = 127.5 gives 128, and 1 gives 255. The range check
    // above keeps the result within a byte. Alpha skips this and stays a float.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(v * 255.0f)); };
    slot.color = Color3B(byte(c[0]), byte(c[1]), byte(c[2]));
    slot.alpha = c[3];
    return true;
}

void readSlots(Reader& r, const json& root, SkeletonData& out) {
    auto it = root.find("slots");
    if (it == root.end()) {
        return;
    }
    if (!it->is_array()) {
        r.fail("slots is not a list");
        return;
    }
    for (const json& j : *it) {
        std::string where = "slot " + std::to_string(out.slots.size());
        if (!r.isObject(j, where, {"name", "bone", "attachment", "color", "blend"})) {
            return;
        }
        SlotData slot;
        slot.name = r.text(j, "name", where, true);
        std::string bone = r.text(j, "bone", where, true);
        slot.attachment = r.text(j, "attachment", where);
        std::string blend = r.text(j, "blend", where);
        if (r.failed() || !readColor(r, j, where, slot)) {
            return;
        }
        // Skins and timelines refer to slots by name, so a second slot of the same name could
        // never be reached.
        if (indexOf(out.slots, slot.name) >= 0) {
            r.fail("repeated slot " + slot.name);
            return;
        }
        if ((slot.bone = indexOf(out.bones, bone)) < 0) {
            r.fail(where + " names an unknown bone " + bone);
            return;
        }
        if (!blend.empty() && blend != "alpha" && blend != "additive") {
            r.fail(where + ".blend is neither alpha nor additive");
            return;
        }
        // An absent blend arrives here as "" and becomes Alpha.
        slot.blend = blend == "additive" ? BlendMode::Additive : BlendMode::Alpha;
        out.slots.push_back(std::move(slot));
    }
}

void readAttachment(Reader& r, const json& j, const std::string& name, const std::string& where,
                    const TextureAtlas& atlas, RegionAttachment& out) {
    if (!r.isObject(j, where,
                    {"region", "x", "y", "rotation", "scaleX", "scaleY", "width", "height"})) {
        return;
    }
    std::string region = r.text(j, "region", where);
    // The attachment's own name serves as the region name unless the file gives another, so
    // several attachments can share one picture.
    if (region.empty()) {
        region = name;
    }
    auto found = atlas.regions.find(region);
    if (found == atlas.regions.end()) {
        r.fail(where + " names a region the atlas lacks: " + region);
        return;
    }
    out.region = found->second;
    out.offset = r.transform(j, where);
    // The fallback is the region's size in the atlas, and it is scaled like a size from the file,
    // which is why length() with its fallback of 0 does not fit. A region 64 wide at scale 0.5
    // gives 32.
    out.width = r.number(j, "width", found->second.rect.size.width, where) * r.scale();
    out.height = r.number(j, "height", found->second.rect.size.height, where) * r.scale();
    // Runs after scaling, so a scale of zero or below is caught here as well.
    if (!r.failed() && !(out.width > 0.0f && out.height > 0.0f)) {
        r.fail(where + " has an empty size");
    }
}

void readSkins(Reader& r, const json& root, const TextureAtlas& atlas, SkeletonData& out) {
    auto it = root.find("skins");
    if (it == root.end() || !r.isObject(*it, "skins", {})) {
        return;
    }
    for (const auto& [skinName, slots] : it->items()) {
        // Creates the entry at once, so a skin without attachments still exists under its name.
        Skin& skin = out.skins[skinName];
        if (!r.isObject(slots, "skin " + skinName, {})) {
            return;
        }
        for (const auto& [slotName, attachments] : slots.items()) {
            std::string where = "skin " + skinName + " slot " + slotName;
            // Attachments are keyed by slot index and name, so the same name may stand for
            // different pictures in two slots. This needs out.slots to be complete and its order
            // to stay fixed afterwards.
            int slot = indexOf(out.slots, slotName);
            if (slot < 0) {
                r.fail(where + " is not a slot");
                return;
            }
            if (!r.isObject(attachments, where, {})) {
                return;
            }
            for (const auto& [name, j] : attachments.items()) {
                readAttachment(r, j, name, where + " attachment " + name, atlas,
                               skin[{slot, name}]);
                if (r.failed()) {
                    return;
                }
            }
        }
    }
}

// The key's own values, by kind of timeline.
void readKeyValues(Reader& r, const json& j, TimelineKind kind, const std::string& where,
                   Keyframe& key) {
    // The results of isObject are not tested here: a fault stays in the Reader, and readTimeline
    // checks it before it keeps the key. Each list repeats time and stepped, which were read by
    // the caller, because a key missing from the list counts as unknown.
    switch (kind) {
    case TimelineKind::Translate:
        r.isObject(j, where, {"time", "stepped", "x", "y"});
        key.a = r.length(j, "x", where);
        key.b = r.length(j, "y", where);
        break;
    case TimelineKind::Rotate:
        r.isObject(j, where, {"time", "stepped", "angle"});
        key.a = r.number(j, "angle", 0.0f, where);
        break;
    case TimelineKind::Scale:
        r.isObject(j, where, {"time", "stepped", "x", "y"});
        // An absent scale or alpha means 1, leaving the size or opacity alone, where an absent
        // offset or angle means 0.
        key.a = r.number(j, "x", 1.0f, where);
        key.b = r.number(j, "y", 1.0f, where);
        break;
    case TimelineKind::Alpha:
        r.isObject(j, where, {"time", "stepped", "value"});
        key.a = r.number(j, "value", 1.0f, where);
        break;
    case TimelineKind::Attachment:
        r.isObject(j, where, {"time", "stepped", "name"});
        // The name must be written out, with null as the explicit way to name no attachment.
        // contains() has to come first, since operator[] on a const json requires the key to
        // exist.
        if (!j.contains("name") || (!j["name"].is_null() && !j["name"].is_string())) {
            r.fail(where + ".name is neither a name nor null");
        } else if (j["name"].is_string()) {
            key.name = j["name"].get<std::string>();
        }
        break;
    }
}

void readTimeline(Reader& r, const json& keys, TimelineKind kind, int target,
                  const std::string& where, SkeletonAnimationData& out) {
    if (!keys.is_array() || keys.empty()) {
        r.fail(where + " is not a list of at least one key");
        return;
    }
    // `target` is an index into the bones or the slots, depending on `kind`.
    Timeline timeline{kind, target, {}};
    for (const json& j : keys) {
        std::string at = where + " key " + std::to_string(timeline.keys.size());
        Keyframe key;
        if (!j.is_object() || !j.contains("time")) {
            r.fail(at + " has no time");
            return;
        }
        key.time = r.number(j, "time", 0.0f, at);
        key.stepped = r.flag(j, "stepped", at);
        readKeyValues(r, j, kind, at, key);
        if (r.failed()) {
            return;
        }
        // Equal times are allowed, so a value can jump at one instant: 0, 0.5, 0.5 passes, while
        // 0.5 followed by 0.4 does not.
        if (key.time < 0.0f || (!timeline.keys.empty() && key.time < timeline.keys.back().time)) {
            r.fail(at + " is out of time order");
            return;
        }
        // Grows to the latest key over all timelines of the animation; readAnimations uses it as
        // default and lower bound of the duration.
        out.duration = std::max(out.duration, key.time);
        timeline.keys.push_back(std::move(key));
    }
    out.timelines.push_back(std::move(timeline));
}

struct TimelineName {
    const char* name;
    TimelineKind kind;
};

// Bones and slots have separate tables, so a timeline of the wrong sort, such as alpha under a
// bone, is rejected as unknown.
constexpr TimelineName kBoneTimelines[] = {{"translate", TimelineKind::Translate},
                                           {"rotate", TimelineKind::Rotate},
                                           {"scale", TimelineKind::Scale}};
constexpr TimelineName kSlotTimelines[] = {{"alpha", TimelineKind::Alpha},
                                           {"attachment", TimelineKind::Attachment}};

// The timelines of every bone (or slot) under `key` of an animation.
template <class T, size_t N>
void readTargets(Reader& r, const json& animation, const char* key, const std::vector<T>& targets,
                 const TimelineName (&kinds)[N], const std::string& where,
                 SkeletonAnimationData& out) {
    // The group is optional. When an earlier group failed, isObject returns false and nothing more
    // is read.
    auto it = animation.find(key);
    if (it == animation.end() || !r.isObject(*it, where + "." + key, {})) {
        return;
    }
    for (const auto& [name, timelines] : it->items()) {
        std::string at = where + "." + key + "." + name;
        int target = indexOf(targets, name);
        if (target < 0) {
            r.fail(at + " is unknown");
            return;
        }
        if (!r.isObject(timelines, at, {})) {
            return;
        }
        for (const auto& [kindName, keys] : timelines.items()) {
            const TimelineName* kind = nullptr;
            for (const TimelineName& k : kinds) {
                kind = kindName == k.name ? &k : kind;
            }
            if (!kind) {
                r.fail(at + " has unknown timeline " + kindName);
                return;
            }
            readTimeline(r, keys, kind->kind, target, at + "." + kindName, out);
            if (r.failed()) {
                return;
            }
        }
    }
}

void readAnimations(Reader& r, const json& root, SkeletonData& out) {
    auto it = root.find("animations");
    if (it == root.end() || !r.isObject(*it, "animations", {})) {
        return;
    }
    for (const auto& [name, j] : it->items()) {
        std::string where = "animation " + name;
        if (!r.isObject(j, where, {"duration", "bones", "slots"})) {
            return;
        }
        SkeletonAnimationData& animation = out.animations[name];
        readTargets(r, j, "bones", out.bones, kBoneTimelines, where, animation);
        readTargets(r, j, "slots", out.slots, kSlotTimelines, where, animation);
        // Without a duration key the animation ends at its last key. With a last key at 1.2, a
        // duration of 2 adds 0.8 seconds after it, and a duration of 1 is refused below. Both
        // numbers pass through the same conversion to float, so a duration written equal to the
        // last key's time is accepted.
        float duration = r.number(j, "duration", animation.duration, where);
        if (r.failed()) {
            return;
        }
        if (duration < animation.duration) {
            r.fail(where + " ends before its last key");
            return;
        }
        animation.duration = duration;
    }
}

} // namespace

bool SkeletonData::parse(const std::string& text, const TextureAtlas& atlas, float scale,
                         SkeletonData& out, std::string& error) {
    // Nothing of an earlier parse survives. `atlas` must not be the atlas inside `out`, which this
    // line resets before the copy. After a failure `out` holds whatever was read up to the fault.
    out = SkeletonData();
    out.atlas = atlas;
    std::string why;
    json root = parseBoundedJson(text, JsonLimits::asset, why);
    Reader r(scale);
    // A text that could not be parsed yields a discarded value, with the reason in `why`.
    if (root.is_discarded()) {
        r.fail(why);
    } else if (r.isObject(root, "the skeleton", {"bones", "slots", "skins", "animations"})) {
        // Bones are the one required section; the other three may be absent. Slots look up bones,
        // skins look up slots, and animations look up both, so this order cannot change.
        readBones(r, root, out);
        if (!r.failed()) {
            readSlots(r, root, out);
        }
        if (!r.failed()) {
            readSkins(r, root, atlas, out);
        }
        if (!r.failed()) {
            readAnimations(r, root, out);
        }
    }
    // Empty on success, which also clears an old message of the caller's.
    error = r.error();
    return !r.failed();
}

const RegionAttachment* SkeletonData::findAttachment(const std::string& skin, int slot,
                                                     const std::string& name) const {
    // The fallback works per attachment: a skin that replaces only the hat still finds its other
    // attachments in "default". An unknown skin is skipped the same way, and asking for "default"
    // itself merely searches it twice.
    for (const std::string& s : {skin, std::string("default")}) {
        auto found = skins.find(s);
        if (found == skins.end()) {
            continue;
        }
        auto it = found->second.find({slot, name});
        if (it != found->second.end()) {
            // Points into this object's skins, so it must not be used after the data is destroyed
            // or parsed anew.
            return &it->second;
        }
    }
    return nullptr;
}

} // namespace engine
