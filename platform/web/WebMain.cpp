// The page's program. main() starts the game in the canvas, unless the page
// came to replay (web/page.js tells which, before main runs); the functions
// below are what window.tessellon calls (web/page.js).
#include "main/CommandLine.h"
#include "platform/web/WebGame.h"

#include <cstdlib>
#include <emscripten.h>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

EM_JS(int, pageMode, (), {
    const mode = Module.tessellonMode || "play";
    return mode == "replay" ? 2 : mode == "driven" ? 1 : 0;
});

std::string answerText;

// The start of lrand48's sequence, as a process that never seeded it has
// it (all 48 bits zero, in glibc as in emscripten's musl).
void restartGameRandom() {
    unsigned short start[3] = {0, 0, 0};
    seed48(start);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

int main() {
    const int mode = pageMode();
    if (mode != 2) {
        web::WebGame::start(mode == 1);
    }
    return 0;
}

extern "C" {

// "0" and the JSON lines of the command, or "1" and the driver's message.
EMSCRIPTEN_KEEPALIVE const char* tessellon_web_drive(const char* line) {
    web::WebGame* game = web::WebGame::instance();
    if (!game) {
        answerText = "1the game is not running in this page";
        return answerText.c_str();
    }
    std::string answer;
    const bool ok = game->drive(line, answer);
    answerText = (ok ? "0" : "1") + answer;
    return answerText.c_str();
}

EMSCRIPTEN_KEEPALIVE void tessellon_web_release() {
    if (web::WebGame* game = web::WebGame::instance()) {
        game->release(emscripten_get_now() / 1000.0);
    }
}

EMSCRIPTEN_KEEPALIVE void tessellon_web_wake() {
    if (web::WebGame* game = web::WebGame::instance()) {
        game->wake();
    }
}

EMSCRIPTEN_KEEPALIVE void tessellon_web_page_hidden(int hidden) {
    if (web::WebGame* game = web::WebGame::instance()) {
        game->pageHidden(hidden != 0, emscripten_get_now() / 1000.0);
    }
}

EMSCRIPTEN_KEEPALIVE void tessellon_web_records_reloaded() {
    web::WebGame::recordsReloaded();
}

// Plays a replay file's text as `tessellon --replay FILE --headless --out
// OUT` does, from the start of the game's random sequence, and answers
// {"status", "messages" (what it said on standard error), "out" (the dump
// and events lines)}.
EMSCRIPTEN_KEEPALIVE const char* tessellon_web_replay(const char* text) {
    const std::string file = "/tmp/tessellon-page.replay";
    const std::string out = "/tmp/tessellon-page.out";
    {
        std::ofstream replay(file, std::ios::binary | std::ios::trunc);
        replay << text;
    }
    std::remove(out.c_str());
    restartGameRandom();
    std::ostringstream messages;
    std::streambuf* err = std::cerr.rdbuf(messages.rdbuf());
    std::string arg0 = "tessellon", arg1 = "--replay", arg3 = "--headless", arg4 = "--out";
    std::string f = file, o = out;
    char* argv[] = {arg0.data(), arg1.data(), f.data(), arg3.data(),
                    arg4.data(), o.data(),    nullptr};
    const int status = tessellon::runCommandLine(6, argv);
    std::cerr.rdbuf(err);
    nlohmann::json answer = {
        {"status", status}, {"messages", messages.str()}, {"out", readFile(out)}};
    answerText = answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return answerText.c_str();
}

} // extern "C"
