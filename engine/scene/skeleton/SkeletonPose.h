// The current pose of a skeleton: every bone's placement and world transform
// (in the skeleton's own space), every slot's alpha and attachment. Animations
// are applied over the set-up pose: translations and rotations add to it,
// scales and alphas multiply it, attachment keys replace it.
#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/scene/skeleton/SkeletonData.h"

#include <memory>
#include <vector>

namespace engine {

struct BonePose {
    SkeletonTransform local;
    AffineTransform world;
};

struct SlotPose {
    float alpha = 1.0f;
    std::string attachment; // "" for none
};

class SkeletonPose {
public:
    explicit SkeletonPose(std::shared_ptr<const SkeletonData> data);

    void setToSetupPose();
    // Applies `animation` at `time` seconds over the current pose.
    void apply(const SkeletonAnimationData& animation, float time);
    // Recomputes the world transforms from the local placements.
    void updateWorldTransforms();

    const SkeletonData& data() const { return *data_; }
    const std::vector<BonePose>& bones() const { return bones_; }
    const std::vector<SlotPose>& slots() const { return slots_; }

    // The affine map of a placement: scale, then rotate, then translate.
    static AffineTransform toAffine(const SkeletonTransform& t);

private:
    void applyTimeline(const Timeline& timeline, float time);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<BonePose> bones_;
    std::vector<SlotPose> slots_;
};

} // namespace engine
