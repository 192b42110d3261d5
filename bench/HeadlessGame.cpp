/*
 * Runs one game in this process and feeds it command lines, keeping two clocks: one for commands,
 * one for state dumps. Construction sets up the platform, asset paths and store, then launches the
 * application and makes the driver; destruction takes them down again. Commands go through the
 * driver, while state is read straight from the running scene's main layer.
 */
#include "bench/HeadlessGame.h"

namespace tessellon::bench {

HeadlessGame& HeadlessGame::get() {
    if (!instance()) {
        instance().reset(new HeadlessGame());
    }
    return *instance();
}

// References handed out by get() dangle after this. With no game running it does nothing.
void HeadlessGame::release() {
    instance().reset();
}

HeadlessGame::~HeadlessGame() {
    // The driver goes first, while the director still exists. platform_ is a member, so it is
    // freed only after this body, once director and store are gone.
    driver_.reset();
    engine::Director::destroyInstance();
    engine::UserDefault::destroyInstance();
    engine::setPlatform(nullptr);
}

void HeadlessGame::send(const std::string& line) {
    const auto start = Clock::now();
    driver_->runLine(line, ++lineNumber_);
    // The answers and the journal are not what is measured.
    out_.str("");
    engine::Journal::clear();
    gameSeconds_ += seconds(start);
}

nlohmann::json HeadlessGame::dump() {
    const auto start = Clock::now();
    // Calls stateNow() and not state(), which would add the same time to dumpSeconds_ twice.
    nlohmann::json out = {{"layer", layer()}, {"frame", frames()}, {"state", stateNow()}};
    dumpSeconds_ += seconds(start);
    return out;
}

std::string HeadlessGame::layer() const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? scene->getMainLayerClassName() : "";
}

nlohmann::json HeadlessGame::state() {
    const auto start = Clock::now();
    nlohmann::json out = stateNow();
    dumpSeconds_ += seconds(start);
    return out;
}

uint64_t HeadlessGame::frames() const {
    return engine::Director::getInstance()->getTotalFrames();
}

void HeadlessGame::goHome() {
    const nlohmann::json s = dump()["state"];
    // The game counts as over when the overlay exists or the loss is already flagged: a null
    // layerGameOver with isGameLose true gives true. A state without the layerGameOver key gives
    // false.
    testsupport::goHome(*this, s.contains("layerGameOver") &&
                                   (!s["layerGameOver"].is_null() || s.value("isGameLose", false)));
}

void HeadlessGame::startMode(int mode) {
    goHome();
    testsupport::startMode(*this, mode);
}

std::unique_ptr<HeadlessGame>& HeadlessGame::instance() {
    static std::unique_ptr<HeadlessGame> game;
    return game;
}

HeadlessGame::HeadlessGame() {
    backend::SdlPlatformConfig config;
    config.headless = true;
    config.dataDir = dataDir_;
    // Emptied before the store is pointed here, so nothing saved by an earlier run carries over.
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    platform_ = std::make_unique<backend::SdlPlatform>(config);
    engine::setPlatform(platform_.get());
    engine::FileUtils::getInstance()->setSearchPaths(tessellon::builtAssetRoots());
    engine::UserDefault::setDirectory(dataDir_);
    // Games as every one after the first: without the tutorial.
    engine::UserDefault::getInstance()->setBoolForKey("istutorial", false);
    engine::UserDefault::getInstance()->flush();
    engine::Journal::setEnabled(true);
    tessellonEntryHook(nullptr);
    engine::Application* app = engine::Application::getInstance();
    app->launch();
    engine::Director::getInstance()->applyPendingScene();
    driver_ = std::make_unique<tessellon::HeadlessDriver>(*app, out_, err_);
}

double HeadlessGame::seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

nlohmann::json HeadlessGame::stateNow() const {
    // Starts as an empty object, so without a running scene callers can still look up keys.
    nlohmann::json out = nlohmann::json::object();
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        scene->getMainLayer()->dumpState(out);
    }
    return out;
}

} // namespace tessellon::bench
