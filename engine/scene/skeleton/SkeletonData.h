// A skeleton read from our own JSON format, with its regions resolved against
// a TextureAtlas. Angles are degrees counter-clockwise, lengths pixels, y up.
//
// {
//   "bones": [                        parents before their children
//     {"name": "root"},
//     {"name": "arm", "parent": "root", "x": 0, "y": 0, "rotation": 0,
//      "scaleX": 1, "scaleY": 1}      all but "name" optional
//   ],
//   "slots": [                        in drawing order, back to front
//     {"name": "flash", "bone": "arm", "attachment": "flash",
//      "color": [1, 1, 1, 1], "blend": "alpha" | "additive"}
//   ],                                "attachment" (none), "color", "blend" optional
//   "skins": {
//     "default": {                    the skin every lookup falls back to
//       "flash": {                    slot name
//         "flash": {"region": "flash", "x": 0, "y": 0, "rotation": 0,
//                   "scaleX": 1, "scaleY": 1, "width": 128, "height": 128}
//       }                             attachment name; "region" defaults to it,
//     }                               "width"/"height" to the region's size
//   },
//   "animations": {
//     "explode": {
//       "duration": 1.0,              optional, at least the last key's time
//       "bones": {"arm": {
//         "translate": [{"time": 0, "x": 0, "y": 0}],      added to the set-up pose
//         "rotate":    [{"time": 0, "angle": 0}],          added to the set-up pose
//         "scale":     [{"time": 0, "x": 1, "y": 1}]}},    times the set-up pose
//       "slots": {"flash": {
//         "alpha":      [{"time": 0, "value": 1}],         times the slot's colour alpha
//         "attachment": [{"time": 0.5, "name": null}]}}    null hides the slot
//     }
//   }
// }
//
// Every number lies within +/- 1000000. Any key may carry "stepped": true to
// hold its value until the next key.
// Keys are in time order, times >= 0. An unknown name, a bone listed before
// its parent, a region the atlas lacks, a value of the wrong kind, or keys
// out of order make the whole file malformed.
#pragma once

#include "engine/base/Color.h"
#include "engine/core/RenderQueue.h"
#include "engine/scene/skeleton/TextureAtlas.h"
#include "engine/scene/skeleton/Timeline.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A placement: translation, counter-clockwise rotation, scale.
struct SkeletonTransform {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

struct BoneData {
    std::string name;
    int parent = -1;
    SkeletonTransform setup;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment; // "" for none
    Color3B color;
    float alpha = 1.0f;
    BlendMode blend = BlendMode::Alpha;
};

struct RegionAttachment {
    AtlasRegion region;
    SkeletonTransform offset;
    float width = 0.0f;
    float height = 0.0f;
};

// Attachments by (slot index, attachment name).
using Skin = std::map<std::pair<int, std::string>, RegionAttachment>;

struct SkeletonAnimationData {
    float duration = 0.0f;
    std::vector<Timeline> timelines;
};

struct SkeletonData {
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::map<std::string, Skin> skins;
    std::map<std::string, SkeletonAnimationData> animations;
    TextureAtlas atlas;

    // Reads the JSON text; lengths are multiplied by `scale`. False with a
    // short reason in `error` when it is malformed.
    static bool parse(const std::string& json, const TextureAtlas& atlas, float scale,
                      SkeletonData& out, std::string& error);

    // The attachment shown in `slot` under `name`, from `skin` or else from
    // the default skin; null when neither has it.
    const RegionAttachment* findAttachment(const std::string& skin, int slot,
                                           const std::string& name) const;
};

} // namespace engine
