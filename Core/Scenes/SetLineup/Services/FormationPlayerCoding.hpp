#pragma once
// The wire form of a line-up player: the compact keys of the line-up view
// endpoint, every one required. "r" is one text of role codes separated by
// ";" (codes matched exactly, nothing trimmed, unknown pieces dropped), "st"
// the status number (outside 0-4 fails), "t_caf" an integer that is 0 for a
// player of the first club. For .cpp files only: it brings the JSON layer.
#include <string>
#include <tuple>
#include <vector>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct FormationPlayerRolesCoder {
    bool decode(const fnd::Value& v, std::vector<PlayerRole>& out, fnd::json::Decoder& d) const {
        const auto* text = v.asString();
        if (!text) return d.typeMismatch("a text", v);
        out = playerRoleList(*text);
        return true;
    }
    void encode(const std::vector<PlayerRole>& roles, fnd::json::Encoder& e) const {
        std::string text;
        for (std::size_t i = 0; i < roles.size(); ++i) {
            if (i > 0) text += ';';
            text += toRaw(roles[i]);
        }
        e.writeString(text);
    }
};

// 0 is the first club; any other integer the second.
struct FormationPlayerTeamACoder {
    bool decode(const fnd::Value& v, bool& out, fnd::json::Decoder& d) const {
        std::int64_t raw = 0;
        if (!fnd::json::Coder<std::int64_t>::decode(v, raw, d)) return false;
        out = raw == 0;
        return true;
    }
    void encode(bool isOfTeamA, fnd::json::Encoder& e) const { e.writeInteger(isOfTeamA ? 0 : 1); }
};

} // namespace drovo

template <>
struct fnd::json::Fields<drovo::FormationPlayer> {
    static constexpr auto get() {
        using P = drovo::FormationPlayer;
        return std::tuple{required("id", &P::id),
                          required("n", &P::name),
                          required("r", &P::roles).with(drovo::FormationPlayerRolesCoder{}),
                          required("i", &P::teamIndex),
                          required("it", &P::playingPercentual),
                          required("s", &P::realTeam),
                          required("id_s", &P::teamIdentifier),
                          required("st", &P::status),
                          required("mv", &P::averageVote),
                          required("mfv", &P::averageFantavote),
                          required("t_a", &P::teamA),
                          required("t_b", &P::teamB),
                          required("t_caf", &P::isOfTeamA).with(drovo::FormationPlayerTeamACoder{}),
                          required("img", &P::sampleImageName),
                          required("cmp", &P::compareValue),
                          required("v", &P::version)};
    }
};
