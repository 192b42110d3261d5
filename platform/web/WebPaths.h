// Where the page's program finds its files: the asset pack the page loads
// (the page's own smaller copies of a few files, what the generators drew,
// then the source resources), and the records'
// folder, which the page mounts on the browser's IndexedDB before the game
// starts (web/page.js uses the same name).
#pragma once

namespace web {

constexpr const char* kWebAssets = "/assets/web";
constexpr const char* kBuiltAssets = "/assets/built";
constexpr const char* kSourceAssets = "/assets/source";
constexpr const char* kRecordsDirectory = "/records";

} // namespace web
