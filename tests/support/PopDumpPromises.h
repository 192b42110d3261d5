// What a dump of the pop scene must always show, for the tests that play it
// through the headless program.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace testsupport {

// "" while every cell of "arrItems" is visible exactly where "board" holds
// a colour and shows that colour; otherwise the first cell that does not.
std::string cellsDisagree(const nlohmann::json& state);

} // namespace testsupport
