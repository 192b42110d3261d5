/*
 * Turns the XML text of a particle .plist into a checked ParticleConfig, driven by one table that
 * names each key, the member it fills and the range it may have. The work takes two passes:
 * collectEntries pairs keys with value nodes and rejects unknown, repeated or dangling keys, then
 * parse walks the table and has readField convert and check each value. Between these helpers an
 * empty string means success and any other string is the reason handed to the caller. The nodes
 * kept between the passes point into the XML document, which therefore has to live until the last
 * field is read.
 */
#include "engine/scene/particle/ParticleConfig.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <pugixml.hpp>
#include <variant>

namespace engine {

namespace {

// Every number is bounded: a rate or speed of 1e30 would stall the emitter
// or send vertices to infinity rather than show anything.
constexpr float kLimit = 1e6f;
constexpr float kMaxRate = 1e5f;

// Where a key's value goes, by kind.
using Target = std::variant<std::string ParticleConfig::*, float ParticleConfig::*,
                            int ParticleConfig::*, Vec2 ParticleConfig::*,
                            ParticleColor ParticleConfig::*, BlendMode ParticleConfig::*>;

// One row of the format. A new key needs only a row here, unless its member has a type not yet in
// Target, which takes a new alternative and a Visitor overload as well. The range is not consulted
// for texture and blend, hence their 0, 0.
struct Field {
    const char* key;
    Target target;
    bool required;
    // Allowed range of a number, or of every channel of a colour.
    float min;
    float max;
};

// Rows are processed in this order, not the file's, so a file lacking both duration and life is
// reported as missing duration. The lower bound of life keeps it above zero because
// Particle::progress divides by it.
const Field kFields[] = {
    {"texture", &ParticleConfig::texture, true, 0, 0},
    {"duration", &ParticleConfig::duration, true, -kLimit, kLimit},
    {"emissionRate", &ParticleConfig::emissionRate, true, 0, kMaxRate},
    {"burst", &ParticleConfig::burst, false, 0, ParticleConfig::MAX_PARTICLES_LIMIT},
    {"maxParticles", &ParticleConfig::maxParticles, false, 1, ParticleConfig::MAX_PARTICLES_LIMIT},
    {"life", &ParticleConfig::life, true, 1e-3f, kLimit},
    {"lifeVariance", &ParticleConfig::lifeVariance, false, 0, kLimit},
    {"speed", &ParticleConfig::speed, true, -kLimit, kLimit},
    {"speedVariance", &ParticleConfig::speedVariance, false, 0, kLimit},
    {"angle", &ParticleConfig::angle, true, -kLimit, kLimit},
    {"angleVariance", &ParticleConfig::angleVariance, false, 0, kLimit},
    {"gravity", &ParticleConfig::gravity, false, -kLimit, kLimit},
    {"positionVariance", &ParticleConfig::positionVariance, false, 0, kLimit},
    {"startColor", &ParticleConfig::startColor, true, 0, 1},
    {"startColorVariance", &ParticleConfig::startColorVariance, false, 0, 1},
    {"endColor", &ParticleConfig::endColor, true, 0, 1},
    {"endColorVariance", &ParticleConfig::endColorVariance, false, 0, 1},
    {"startSize", &ParticleConfig::startSize, true, 0, kLimit},
    {"startSizeVariance", &ParticleConfig::startSizeVariance, false, 0, kLimit},
    {"endSize", &ParticleConfig::endSize, false, 0, kLimit},
    {"endSizeVariance", &ParticleConfig::endSizeVariance, false, 0, kLimit},
    {"blend", &ParticleConfig::blend, false, 0, 0},
};

bool isNumberNode(const pugi::xml_node& node) {
    std::string name = node.name();
    return name == "real" || name == "integer";
}

// A <real> or <integer> that is a whole, finite number and nothing else.
bool readNumber(const pugi::xml_node& node, double& out) {
    // child_value gives the text of the first text child, so a number node that opens with a
    // nested element is turned away before its text is looked at.
    if (!isNumberNode(node) || node.first_child().type() == pugi::node_element) {
        return false;
    }
    std::string text = node.child_value();
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use. White space after the number is stepped
    // over, so a value followed by a line break passes, while 12px stops at the p and fails.
    while (end && (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')) {
        ++end;
    }
    // Beyond any limit below, and before a float could overflow.
    if (text.empty() || !end || *end != '\0' || !(std::abs(out) <= 1e7)) {
        // Empty text needs its own test, as strtod returns 0 for it with end already on the
        // terminator. The comparison is negated so that NaN, which strtod accepts as a word, fails
        // too.
        return false;
    }
    // An <integer> may be written 3.0 but not 3.5; a <real> takes both.
    return std::string(node.name()) == "real" || out == std::floor(out);
}

// Succeeds only when the array holds exactly count numbers. On failure some of out may already be
// written, so callers pass a local buffer and copy it on success.
bool readNumbers(const pugi::xml_node& node, size_t count, float* out) {
    if (std::string(node.name()) != "array") {
        return false;
    }
    size_t n = 0;
    for (pugi::xml_node item : node.children()) {
        if (item.type() != pugi::node_element) {
            continue;
        }
        double v = 0;
        // Testing n first keeps a surplus item from being written past the end of out: with count
        // 2 a third number fails here, while a lone one fails at the final comparison.
        if (n == count || !readNumber(item, v)) {
            return false;
        }
        out[n++] = static_cast<float>(v);
    }
    return n == count;
}

// One number, as a float.
bool readFloat(const pugi::xml_node& node, float& out) {
    double v = 0;
    if (!readNumber(node, v)) {
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

// Both ends are allowed, so a colour channel of exactly 0 or 1 passes. NaN would slip through
// these comparisons, but readNumber has already refused it.
bool inRange(const float* values, size_t count, const Field& f) {
    for (size_t i = 0; i < count; ++i) {
        if (values[i] < f.min || values[i] > f.max) {
            return false;
        }
    }
    return true;
}

// Reads one value into the config; an error message on failure.
std::string readField(const Field& f, const pugi::xml_node& value, ParticleConfig& out) {
    std::string bad = std::string("bad value for ") + f.key;
    // std::visit picks the overload by the type of the row's member pointer, so that type decides
    // which XML is accepted. Each overload writes its member only after its checks have passed.
    struct Visitor {
        const Field& f;
        const pugi::xml_node& value;
        ParticleConfig& out;

        bool operator()(std::string ParticleConfig::*m) const {
            if (std::string(value.name()) != "string" || !*value.child_value()) {
                return false;
            }
            out.*m = value.child_value();
            return true;
        }
        bool operator()(float ParticleConfig::*m) const {
            float v = 0;
            if (!readFloat(value, v) || !inRange(&v, 1, f)) {
                return false;
            }
            out.*m = v;
            return true;
        }
        bool operator()(int ParticleConfig::*m) const {
            float v = 0;
            // A <real> is refused here even when whole. Going through float loses nothing, because
            // the int rows stop at 10000 and float holds every whole number up to 2^24.
            if (std::string(value.name()) != "integer" || !readFloat(value, v) ||
                !inRange(&v, 1, f)) {
                return false;
            }
            out.*m = static_cast<int>(v);
            return true;
        }
        bool operator()(Vec2 ParticleConfig::*m) const {
            float v[2];
            if (!readNumbers(value, 2, v) || !inRange(v, 2, f)) {
                return false;
            }
            out.*m = Vec2(v[0], v[1]);
            return true;
        }
        bool operator()(ParticleColor ParticleConfig::*m) const {
            float v[4];
            if (!readNumbers(value, 4, v) || !inRange(v, 4, f)) {
                return false;
            }
            out.*m = ParticleColor{v[0], v[1], v[2], v[3]};
            return true;
        }
        bool operator()(BlendMode ParticleConfig::*m) const {
            std::string s = std::string(value.name()) == "string" ? value.child_value() : "";
            if (s != "alpha" && s != "additive") {
                return false;
            }
            out.*m = s == "additive" ? BlendMode::Additive : BlendMode::Alpha;
            return true;
        }
    };
    return std::visit(Visitor{f, value, out}, f.target) ? std::string() : bad;
}

const Field* findField(const std::string& key) {
    for (const Field& f : kFields) {
        if (key == f.key) {
            return &f;
        }
    }
    return nullptr;
}

// The root dict as key -> value node; "" or the reason it is not one.
std::string collectEntries(const pugi::xml_node& dict,
                           std::map<std::string, pugi::xml_node>& entries) {
    std::string pendingKey;
    bool haveKey = false;
    for (pugi::xml_node node : dict.children()) {
        if (node.type() != pugi::node_element) {
            continue;
        }
        if (!haveKey) {
            if (std::string(node.name()) != "key") {
                return "expected <key>, found <" + std::string(node.name()) + ">";
            }
            pendingKey = node.child_value();
            if (!findField(pendingKey)) {
                return "unknown key " + pendingKey;
            }
            if (entries.count(pendingKey)) {
                return "repeated key " + pendingKey;
            }
            haveKey = true;
        } else {
            // Whatever element follows a key is taken as its value, even another <key>; readField
            // judges its kind later.
            entries[pendingKey] = node;
            haveKey = false;
        }
    }
    return haveKey ? "no value for key " + pendingKey : std::string();
}

} // namespace

bool ParticleConfig::parse(const std::string& text, ParticleConfig& out, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description();
        return false;
    }
    // In pugixml a child of a null node is another null node, so the one test below covers a
    // missing plist as well as a missing dict.
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) {
        error = "no <plist><dict> root";
        return false;
    }
    std::map<std::string, pugi::xml_node> entries;
    error = collectEntries(dict, entries);
    if (!error.empty()) {
        return false;
    }
    // Starting from the defaults keeps an earlier use of out from leaking into optional keys that
    // this file leaves out.
    out = ParticleConfig();
    for (const Field& f : kFields) {
        auto it = entries.find(f.key);
        if (it == entries.end()) {
            if (f.required) {
                error = std::string("missing key ") + f.key;
                return false;
            }
            continue;
        }
        error = readField(f, it->second, out);
        if (!error.empty()) {
            return false;
        }
    }
    // Has to follow the loop, once startSize is known. With startSize 16 and no endSize the width
    // at death is based on 16 too; the member's default of 0 would shrink the particles to
    // nothing.
    if (!entries.count("endSize")) {
        out.endSize = out.startSize;
    }
    return true;
}

} // namespace engine
