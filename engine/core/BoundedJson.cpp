/*
 * Runs up to three checks, cheapest first: the text's length, a SAX pass through DepthCounter,
 * then the parse that builds the value. The first one to fail sets `error` and yields a discarded
 * value, so the building parse sees only text whose length and nesting are already within bounds.
 */
#include "engine/core/BoundedJson.h"

namespace engine {

namespace {

using nlohmann::json;

// Counts nesting on the way in; returning false stops the parse there.
class DepthCounter : public nlohmann::json_sax<json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception&) override {
        error = "not JSON (at byte " + std::to_string(position) + ")";
        return false;
    }

    std::string error;

private:
    // Objects and arrays share one counter. With maxDepth at 64, the 64th open bracket still
    // passes; the 65th makes depth_ 65, and the false returned ends the pass.
    bool enter() {
        if (++depth_ > JsonLimits::maxDepth) {
            error = "nested deeper than " + std::to_string(JsonLimits::maxDepth) + " levels";
            return false;
        }
        return true;
    }
    bool leave() {
        --depth_;
        return true;
    }

    int depth_ = 0;
};

} // namespace

json parseBoundedJson(const std::string& text, size_t maxBytes, std::string& error) {
    if (text.size() > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
        return json::value_t::discarded;
    }
    DepthCounter counter;
    // False means either a syntax error or a callback that stopped the pass; `counter.error` says
    // which.
    if (!json::sax_parse(text, &counter)) {
        error = counter.error.empty() ? "not JSON" : counter.error;
        return json::value_t::discarded;
    }
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not JSON";
    }
    return doc;
}

} // namespace engine
