/*
 * Loads an atlas and a skeleton once, in the constructor, and keeps the pose in step with the
 * tracks. A change to the tracks, by time in update() or by setAnimation() and the clear calls,
 * ends in applyTracks(), which rebuilds the whole pose; draw() then only reads it and queues a
 * quad for each slot with a picture to show. The tracks point into the skeleton data the pose
 * holds. If either file fails to load, pose_ stays empty, so no track can start.
 */
#include "engine/scene/SkeletonAnimation.h"

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Texture.h"
#include "engine/core/TextureCache.h"
#include "engine/scene/QuadBuilder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace engine {

std::unique_ptr<SkeletonAnimation>
SkeletonAnimation::createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                      float scale) {
    return std::make_unique<SkeletonAnimation>(jsonFile, atlasFile, scale);
}

SkeletonAnimation::SkeletonAnimation(std::string jsonFile, std::string atlasFile, float scale)
    : jsonFile_(std::move(jsonFile)) {
    load(atlasFile, scale);
}

bool SkeletonAnimation::loadAtlas(const std::string& atlasFile, TextureAtlas& atlas) {
    auto parse = [&atlas](const std::string& text, std::string& error) {
        return TextureAtlas::parse(text, atlas, error);
    };
    if (!FileUtils::getInstance()->parseContents(atlasFile, parse)) {
        return false;
    }
    // Pages are named relative to the atlas file.
    std::string dir = std::filesystem::path(atlasFile).parent_path().string();
    // A null texture is stored too: draw() finds a page by its index in the atlas, so the order
    // must match. For "ui/hero.atlas" the page "hero.png" is loaded as "ui/hero.png".
    for (const std::string& page : atlas.pages) {
        pages_.push_back(Director::getInstance()->getTextureCache()->addImage(
            dir.empty() ? page : dir + "/" + page));
    }
    return true;
}

void SkeletonAnimation::load(const std::string& atlasFile, float scale) {
    TextureAtlas atlas;
    // The atlas comes first because parsing the skeleton needs its regions.
    if (!loadAtlas(atlasFile, atlas)) {
        return;
    }
    auto data = std::make_shared<SkeletonData>();
    auto parse = [&](const std::string& text, std::string& error) {
        return SkeletonData::parse(text, atlas, scale, *data, error);
    };
    if (!FileUtils::getInstance()->parseContents(jsonFile_, parse)) {
        pages_.clear();
        return;
    }
    // Set last, as a filled pose_ is what marks the node valid.
    pose_.emplace(std::move(data));
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    if (!pose_ || !pose_->data().skins.count(name)) {
        return false;
    }
    // The pose needs no rebuilding: draw() looks attachments up by skin_, so the new skin shows at
    // the next draw.
    skin_ = name;
    return true;
}

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    if (!pose_) {
        return false;
    }
    auto found = pose_->data().animations.find(name);
    if (found == pose_->data().animations.end()) {
        return false;
    }
    // The pointer stays good because the pose keeps the data it points into. Applying the tracks
    // at once shows the first frame without waiting for update().
    tracks_[track] = Track{name, &found->second, loop, 0.0f, false};
    applyTracks();
    return true;
}

void SkeletonAnimation::clearTrack(int track) {
    tracks_.erase(track);
    applyTracks();
}

void SkeletonAnimation::clearTracks() {
    tracks_.clear();
    applyTracks();
}

bool SkeletonAnimation::isComplete(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() || it->second.complete;
}

float SkeletonAnimation::getTrackTime(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? 0.0f : it->second.time;
}

std::string SkeletonAnimation::getAnimationName(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? std::string() : it->second.name;
}

float SkeletonAnimation::poseTime(const Track& track) {
    float duration = track.animation->duration;
    if (track.loop) {
        // Time keeps growing over the rounds, so it is wrapped here: 2.5 s into a 1 s loop shows
        // 0.5. A zero length would make fmod return NaN.
        return duration > 0.0f ? std::fmod(track.time, duration) : 0.0f;
    }
    // Past its end a non-looping animation holds its last frame.
    return std::min(track.time, duration);
}

void SkeletonAnimation::update(float dt) {
    // Endings are gathered with copied names and reported after the loop, since a listener that
    // changes tracks_ would upset the iteration.
    std::vector<std::pair<int, std::string>> ended;
    for (auto& [id, track] : tracks_) {
        float before = track.time;
        track.time += dt;
        float duration = track.animation->duration;
        if (track.loop) {
            // A round ends when the count of whole rounds grows: with length 1, going from 0.9 to
            // 1.1 raises it from 0 to 1. One long step over several rounds is reported once.
            if (duration > 0.0f &&
                std::floor(track.time / duration) > std::floor(before / duration)) {
                ended.emplace_back(id, track.name);
            }
        } else if (!track.complete && track.time >= duration) {
            track.complete = true;
            ended.emplace_back(id, track.name);
        }
    }
    applyTracks();
    // After the pose is set: a listener may start another animation or
    // remove this node.
    CompleteListener listener = listener_;
    // Calling the local copy lets a listener replace listener_ without destroying the function
    // that is running; the remaining endings still go to the old one.
    for (const auto& [id, name] : ended) {
        if (listener) {
            listener(id, name);
        }
    }
}

void SkeletonAnimation::applyTracks() {
    if (!pose_) {
        return;
    }
    // Starting from the setup pose drops what cleared or replaced animations had set. The map runs
    // in ascending track order, which puts higher tracks on top, and world transforms are worked
    // out once all are applied.
    pose_->setToSetupPose();
    for (const auto& [id, track] : tracks_) {
        pose_->apply(*track.animation, poseTime(track));
    }
    pose_->updateWorldTransforms();
}

void SkeletonAnimation::draw(RenderQueue& queue, const AffineTransform& world,
                             uint8_t displayedOpacity) {
    if (!pose_) {
        return;
    }
    const SkeletonData& data = pose_->data();
    Color3B tint = getColor();
    // Slots are queued in data order; index i means the same slot in the data and in the pose.
    for (size_t i = 0; i < data.slots.size(); ++i) {
        const SlotPose& slot = pose_->slots()[i];
        const RegionAttachment* attachment =
            slot.attachment.empty()
                ? nullptr
                : data.findAttachment(skin_, static_cast<int>(i), slot.attachment);
        if (!attachment) {
            continue;
        }
        const std::shared_ptr<Texture>& page = pages_[static_cast<size_t>(attachment->region.page)];
        if (!page) {
            continue;
        }
        const SlotData& setup = data.slots[i];
        const Rect& r = attachment->region.rect;
        float pw = static_cast<float>(page->getWidth());
        float ph = static_cast<float>(page->getHeight());
        // Read from right to left: the attachment's offset on its bone, the bone in the skeleton,
        // then the node in the world.
        AffineTransform placed = world * pose_->bones()[static_cast<size_t>(setup.bone)].world *
                                 SkeletonPose::toAffine(attachment->offset);
        // Centred on the attachment's own origin.
        Rect local(-attachment->width / 2, -attachment->height / 2, attachment->width,
                   attachment->height);
        Rect uv(r.getMinX() / pw, r.getMinY() / ph, r.size.width / pw, r.size.height / ph);
        Color3B c(static_cast<uint8_t>(setup.color.r * tint.r / 255),
                  static_cast<uint8_t>(setup.color.g * tint.g / 255),
                  static_cast<uint8_t>(setup.color.b * tint.b / 255));
        // Clamped so the cast can't wrap; alpha 0.5 at displayed opacity 255 rounds to 128.
        auto opacity = static_cast<uint8_t>(
            std::lround(std::clamp(slot.alpha, 0.0f, 1.0f) * displayedOpacity));
        addQuad(queue, page->getId(), setup.blend, placed, local, uv, c, opacity);
    }
}

void SkeletonAnimation::describe(nlohmann::json& out) const {
    out["file"] = jsonFile_;
    out["valid"] = isValid();
    out["skin"] = skin_;
    // Made an array explicitly, so that no tracks gives [] and not null.
    nlohmann::json tracks = nlohmann::json::array();
    for (const auto& [id, track] : tracks_) {
        tracks.push_back({{"track", id},
                          {"animation", track.name},
                          {"loop", track.loop},
                          {"time", track.time},
                          {"complete", track.complete}});
    }
    out["tracks"] = std::move(tracks);
}

} // namespace engine
