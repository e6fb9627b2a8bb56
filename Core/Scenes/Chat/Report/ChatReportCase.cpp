/*
 * Translates a report category into its raw text, its Italian title and its service number, and
 * back from the raw text; a new category needs an entry in the list and in each of the three
 * switches.
 */
#include "Core/Scenes/Chat/Report/ChatReportCase.hpp"

namespace drovo {

const std::vector<ChatReportCase>& allChatReportCases() {
    // The order matters beyond display: the report screen uses a picker row as an index into this
    // list.
    static const std::vector<ChatReportCase> cases{ChatReportCase::suspicious, ChatReportCase::harassing,
                                                   ChatReportCase::inappropriate, ChatReportCase::spam};
    return cases;
}

const char* rawValue(ChatReportCase reportCase) {
    switch (reportCase) {
    case ChatReportCase::suspicious: return "suspicious";
    case ChatReportCase::harassing: return "harassing";
    case ChatReportCase::inappropriate: return "inappropriate";
    case ChatReportCase::spam: return "spam";
    }
    return "";
}

// Compares the exact text, so "spam" gives a category while "Spam" gives none.
std::optional<ChatReportCase> chatReportCase(const std::string& raw) {
    for (auto reportCase : allChatReportCases())
        if (raw == rawValue(reportCase)) return reportCase;
    return std::nullopt;
}

const char* title(ChatReportCase reportCase) {
    switch (reportCase) {
    case ChatReportCase::suspicious: return "Sospetto";
    case ChatReportCase::harassing: return "Molesto";
    case ChatReportCase::inappropriate: return "Inappropriato";
    case ChatReportCase::spam: return "Spam";
    }
    return "";
}

// Spam is fourth in the list but goes out as 2, so casting the enumerator would send wrong numbers
// for the last two cases.
int categoryNumber(ChatReportCase reportCase) {
    switch (reportCase) {
    case ChatReportCase::suspicious: return 0;
    case ChatReportCase::harassing: return 1;
    case ChatReportCase::inappropriate: return 3;
    case ChatReportCase::spam: return 2;
    }
    return 0;
}

} // namespace drovo
