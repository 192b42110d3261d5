/*
 * Turns keyframes into bone matrices: timelines write local placements and slot values, then a
 * separate pass carries the locals down the bone tree. Applying an animation leaves the world
 * transforms stale, so updateWorldTransforms has to follow the last apply before they are read. A
 * property without a timeline keeps its earlier value, so a change of animation needs
 * setToSetupPose first.
 */
#include "engine/scene/skeleton/SkeletonPose.h"

#include <cmath>
#include <numbers>

namespace engine {

SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.resize(data_->bones.size());
    slots_.resize(data_->slots.size());
    setToSetupPose();
    updateWorldTransforms();
}

// The first pair is where the x axis lands, the second the y axis: at 90 degrees with scaleX 2 the
// first is about (0, 2).
AffineTransform SkeletonPose::toAffine(const SkeletonTransform& t) {
    float radians = t.rotation * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(radians);
    float sn = std::sin(radians);
    return {cs * t.scaleX, sn * t.scaleX, -sn * t.scaleY, cs * t.scaleY, t.x, t.y};
}

void SkeletonPose::setToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        bones_[i].local = data_->bones[i].setup;
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].alpha = data_->slots[i].alpha;
        slots_[i].attachment = data_->slots[i].attachment;
    }
}

void SkeletonPose::apply(const SkeletonAnimationData& animation, float time) {
    for (const Timeline& timeline : animation.timelines) {
        applyTimeline(timeline, time);
    }
}

void SkeletonPose::applyTimeline(const Timeline& timeline, float time) {
    auto target = static_cast<size_t>(timeline.target);
    if (timeline.kind == TimelineKind::Attachment) {
        // Before the first key the index is -1 and the slot keeps the attachment it has, whereas
        // the numeric kinds below already take their first key's value.
        int key = timeline.keyIndexAt(time);
        if (key >= 0) {
            slots_[target].attachment = timeline.keys[static_cast<size_t>(key)].name;
        }
        return;
    }
    Vec2 v = timeline.sample(time);
    switch (timeline.kind) {
    case TimelineKind::Translate: {
        // Based on the set-up pose, not the current local, so repeated calls do not add up: set-up
        // x 10 with key 5 gives 15 each time. When two timelines drive one property, the later one
        // wins.
        const SkeletonTransform& setup = data_->bones[target].setup;
        bones_[target].local.x = setup.x + v.x;
        bones_[target].local.y = setup.y + v.y;
        break;
    }
    case TimelineKind::Rotate:
        bones_[target].local.rotation = data_->bones[target].setup.rotation + v.x;
        break;
    case TimelineKind::Scale:
        bones_[target].local.scaleX = data_->bones[target].setup.scaleX * v.x;
        bones_[target].local.scaleY = data_->bones[target].setup.scaleY * v.y;
        break;
    case TimelineKind::Alpha:
        slots_[target].alpha = data_->slots[target].alpha * v.x;
        break;
    case TimelineKind::Attachment:
        break;
    }
}

void SkeletonPose::updateWorldTransforms() {
    // Parents come before their children, so one pass in order suffices.
    for (size_t i = 0; i < bones_.size(); ++i) {
        AffineTransform local = toAffine(bones_[i].local);
        int parent = data_->bones[i].parent;
        bones_[i].world = parent < 0 ? local : bones_[static_cast<size_t>(parent)].world * local;
    }
}

} // namespace engine
