#pragma once
// The league's web site as the application opens it in its web view:
// "sito/v1_utente/login?s=<page code>" and the page's own values, answered
// with plain HTML and a stylesheet made from the season's data. A request
// without the demo's session (or for a league it does not know) gets the
// site's login page instead. The pages with a form post it to the paths
// SiteForms names.
#include <optional>
#include <string>

#include "support/LoopbackServer.hpp"

namespace drovo::sample {

class SampleBackend;

std::optional<test::Route> answerSitePage(SampleBackend& backend, const test::RecordedRequest& request,
                                          const std::string& path);

} // namespace drovo::sample
