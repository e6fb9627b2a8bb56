#pragma once
// The league's web site as the application opens it in its web view:
// "sito/v1_utente/login?s=<page code>" and the page's own values, answered
// with plain HTML and a stylesheet made from the season's data. A request
// without a session gets the site's login page instead, and one whose
// account does not play the league its token names (or whose token names
// none) is refused (403). The pages with a form post it to the paths
// SiteForms names; only the league's administrators may send those (403,
// "AD01", otherwise). The conditions of use and the privacy policy are public.
#include <optional>
#include <string>

#include "support/LoopbackServer.hpp"

namespace drovo::sample {

class SampleBackend;

// The public pages' paths, without the leading "/".
struct SitePages {
    static constexpr const char* termsPath = "sito/condizioni";
    static constexpr const char* privacyPath = "sito/privacy";
};

// The text with HTML's special characters written as entities.
std::string siteEscaped(const std::string& text);
// Points as the site writes them: signed, one decimal with a comma, none when whole ("+1,5", "-2").
std::string sitePoints(double value);

std::optional<test::Route> answerSitePage(SampleBackend& backend, const test::RecordedRequest& request, const std::string& path);

} // namespace drovo::sample
