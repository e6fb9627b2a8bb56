#pragma once
// tests/Looks/allowed-faults.txt: faults the look check finds on views drawn
// so on purpose (a white-on-white button the screen asks for, a panel laid
// over the list it filters). Comment lines start with "#"; each entry is one
// line "KIND VIEW: reason", VIEW as the fault line names it. A walk leaves a
// listed fault out at either size and on any screen, and records the entries
// it met (LooksWalk.cpp); the list only shrinks: an entry no walk meets fails
// LooksCoverage.
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace drovo::tour {

struct AllowedFaults {
    std::map<std::string, std::string> reasons; // "KIND VIEW" -> reason
    std::vector<std::string> errors;
};

inline AllowedFaults readAllowedFaults(const std::string& text) {
    AllowedFaults out;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto colon = line.find(": ");
        const std::string fault = colon == std::string::npos ? "" : line.substr(0, colon);
        const std::string reason = colon == std::string::npos ? "" : line.substr(colon + 2);
        const auto space = fault.find(' ');
        if (space == std::string::npos || space == 0 || space + 1 >= fault.size() ||
            reason.find_first_not_of(' ') == std::string::npos)
            out.errors.push_back("line " + std::to_string(number) + " is not \"KIND VIEW: reason\": " + line);
        else if (!out.reasons.emplace(fault, reason).second)
            out.errors.push_back("line " + std::to_string(number) + " lists \"" + fault + "\" a second time");
    }
    return out;
}

} // namespace drovo::tour
