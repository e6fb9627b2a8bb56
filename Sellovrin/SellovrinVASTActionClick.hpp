#pragma once
// The landing page and click trackings a "brumavelAction" extension gives a
// call-to-action identifier.
#include <optional>
#include <string>
#include <vector>

namespace sellovrin {

struct SellovrinVASTActionClick {
    std::optional<std::string> clickThrough;
    std::vector<std::string> clickTrackings;
};

} // namespace sellovrin
