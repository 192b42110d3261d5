// The two pages the menu and the pause overlay open through the platform:
// this game's page (the rate buttons) and the maker's page (the "more
// games" and download buttons). Their addresses are build settings
// (TESSELLON_STORE_URL, TESSELLON_DEVELOPER_URL, both the project's home
// page unless a build names others) that the store can override with a
// string under "storeUrl" and "developerUrl"; only an http or https
// address is taken from there, since the desktop hands it to whatever
// opens pages. A page the platform cannot open is said so in the window
// (LinkNotice).
#pragma once

#include <string>

class StoreLinks {
public:
    StoreLinks() = delete;

    static constexpr const char* kStoreKey = "storeUrl";
    static constexpr const char* kDeveloperKey = "developerUrl";

    static std::string getStoreUrl();
    static std::string getDeveloperUrl();
    // Whether `url` may come from the store: an http or https address with
    // no blanks or control characters.
    static bool isWebAddress(const std::string& url);

    static void openStorePage();
    static void openDeveloperPage();
};
