// Plays a skeleton (JSON, format in skeleton/SkeletonData.h) whose pictures
// sit on the pages of a texture atlas (format in skeleton/TextureAtlas.h).
// Animations run on numbered tracks, each looping or not; higher tracks are
// applied over lower ones. The skeleton's origin is the node's position. A
// missing or malformed file is logged once and leaves a node that shows
// nothing, plays nothing and counts as complete.
#pragma once

#include "engine/scene/AnimatedNode.h"
#include "engine/scene/skeleton/SkeletonPose.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace engine {

class Texture;

class SkeletonAnimation : public AnimatedNode {
public:
    // Called with the track and the animation's name when a non-looping
    // animation reaches its end, and at the end of every round of a looping
    // one. The node may be removed from inside it.
    using CompleteListener = std::function<void(int track, const std::string& animation)>;

    // Lengths in the files are multiplied by `scale`.
    static std::unique_ptr<SkeletonAnimation> createWithJsonFile(const std::string& jsonFile,
                                                                 const std::string& atlasFile,
                                                                 float scale = 1.0f);
    SkeletonAnimation(std::string jsonFile, std::string atlasFile, float scale);

    bool isValid() const { return pose_.has_value(); }
    const std::string& getJsonFile() const { return jsonFile_; }

    // False, and the skin unchanged, when the skeleton has no such skin.
    // Attachments a skin lacks come from the skin "default".
    bool setSkin(const std::string& name);
    const std::string& getSkin() const { return skin_; }

    // Starts `name` from its beginning on `track`, replacing what played
    // there; false (and the track unchanged) for an unknown animation.
    bool setAnimation(int track, const std::string& name, bool loop);
    void clearTrack(int track);
    void clearTracks();
    // Nothing plays on the track, or its non-looping animation has ended.
    bool isComplete(int track = 0) const;
    // Seconds since the track's animation started; 0 for an empty track.
    float getTrackTime(int track = 0) const;
    // "" for an empty track.
    std::string getAnimationName(int track = 0) const;
    void setCompleteListener(CompleteListener listener) { listener_ = std::move(listener); }

    // Null for an invalid file.
    const SkeletonPose* getPose() const { return pose_ ? &*pose_ : nullptr; }

    void update(float dt) override;

protected:
    void draw(RenderQueue& queue, const AffineTransform& world, uint8_t displayedOpacity) override;
    void describe(nlohmann::json& out) const override;

private:
    struct Track {
        std::string name;
        const SkeletonAnimationData* animation = nullptr;
        bool loop = false;
        float time = 0.0f;
        bool complete = false;
    };

    void load(const std::string& atlasFile, float scale);
    bool loadAtlas(const std::string& atlasFile, TextureAtlas& atlas);
    void applyTracks();
    // The time within the animation at which a track is shown.
    static float poseTime(const Track& track);

    std::string jsonFile_;
    std::string skin_ = "default";
    std::optional<SkeletonPose> pose_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::map<int, Track> tracks_;
    CompleteListener listener_;
};

} // namespace engine
