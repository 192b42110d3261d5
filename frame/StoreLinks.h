// The two store pages the menu and the pause overlay open through the
// platform: this game's page and the maker's developer page. Their URLs are
// build settings (TESSELLON_STORE_URL, TESSELLON_DEVELOPER_URL). A page the
// platform cannot open has no further effect.
#pragma once

#include <string>

class StoreLinks {
public:
    StoreLinks() = delete;

    static const std::string& getStoreUrl();
    static const std::string& getDeveloperUrl();

    static void openStorePage();
    static void openDeveloperPage();
};
