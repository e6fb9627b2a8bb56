#pragma once
// The line-up engine's string entry, as a host calls it with texts it was
// given: the input picks the entry (first byte), the player id (next four,
// little-endian), the two flags (sixth byte) and the texts (the rest, split
// at line feeds: switchTo or selected tactic, starters or available tactics,
// bench or input tactic, output tactic). Whatever the texts, the answer is a
// JSON object with "data" or "errorCode".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/JsonParser.hpp"
#include "Tresk/Log.hpp"
#include "Tresk/SwitchJs.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace drovo::fuzz {

inline void fuzzTresk(const std::uint8_t* data, std::size_t size) {
    if (size < 6) return;
    const int entry = data[0] % 4;
    std::uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) raw |= static_cast<std::uint32_t>(data[1 + i]) << (8 * i);
    const auto id = static_cast<std::int32_t>(raw);
    const bool changeTactic = data[5] & 1, debug = data[5] & 2;
    std::vector<std::string> texts;
    std::string_view rest(reinterpret_cast<const char*>(data + 6), size - 6);
    while (texts.size() < 3) {
        auto cut = rest.find('\n');
        if (cut == std::string_view::npos) break;
        texts.emplace_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 1);
    }
    texts.emplace_back(rest);
    texts.resize(4);

    // Debug lines are read (and dropped) here rather than sent to the system log.
    tresk::setThreadLogReceiver([](const std::string&) {});
    const tresk::SwitchJs js;
    std::string answer;
    switch (entry) {
    case 0: answer = js.buildLineupInClassicMode(id, texts[0], texts[1], texts[2], texts[3], changeTactic, debug); break;
    case 1: answer = js.buildLineupInVelandraMode(id, texts[0], texts[1], texts[2], texts[3], changeTactic, debug); break;
    case 2: answer = js.getAvailableSoccerPlayersInClassicMode(id, texts[0], texts[1], texts[2], changeTactic, debug); break;
    default: answer = js.getAvailableSoccerPlayersInVelandraMode(id, texts[0], texts[1], texts[2], changeTactic, debug); break;
    }
    tresk::setThreadLogReceiver({});
    auto parsed = fnd::json::parse(answer);
    check(parsed.isSuccess() && parsed.value().asObject() != nullptr, "the answer is a JSON object");
    if (parsed.isFailure() || !parsed.value().asObject()) return;
    const auto& object = *parsed.value().asObject();
    check(object.count("data") + object.count("errorCode") == 1, "the answer holds data or an error code");
}

} // namespace drovo::fuzz
