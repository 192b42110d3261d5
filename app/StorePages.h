// The two store pages the game links to: its own (the rate buttons) and
// its maker's developer page (the download buttons). Both URLs are build
// settings. Static only, never instantiated. Opening goes through the
// application's open-URL service and nothing else (no shell ever sees the
// URL); a URL the platform cannot open has no further effect.
#pragma once

#include <string>

class StorePages {
public:
    StorePages() = delete;

    static std::string getGameURL();
    static std::string getDeveloperURL();

    static void openGamePage();
    static void openDeveloperPage();
};
