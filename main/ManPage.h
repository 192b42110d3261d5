// The manual page of `tessellon` (section 6, games) in roff, written from the
// same option table as --help. The build runs tools/manpage to write it and
// installs the result.
#pragma once

#include <string>

namespace tessellon {

std::string manPage(const std::string& version);
// `text` safe as roff: backslashes and hyphens escaped, and a line that
// would open with a control character guarded.
std::string roffEscape(const std::string& text);

} // namespace tessellon
