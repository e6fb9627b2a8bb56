/*
 * Describes what the credits control of a trade proposal shows: one of five kinds, plus an amount
 * that counts for two of them.
 */
#pragma once
#include <cstdint>

#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct MarketPlayTradesProposalDetailCreditsViewState {
    enum class Kind { filled, existing, enabled, disabled, filling };
    Kind kind = Kind::enabled;
    // Only for filled and existing.
    std::int64_t amount = 0;

    // The factories keep kind and amount consistent: the kinds that carry no amount get 0.
    static MarketPlayTradesProposalDetailCreditsViewState filled(std::int64_t n) { return {Kind::filled, n}; }
    static MarketPlayTradesProposalDetailCreditsViewState existing(std::int64_t n) { return {Kind::existing, n}; }
    static MarketPlayTradesProposalDetailCreditsViewState enabled() { return {Kind::enabled, 0}; }
    static MarketPlayTradesProposalDetailCreditsViewState disabled() { return {Kind::disabled, 0}; }
    static MarketPlayTradesProposalDetailCreditsViewState filling() { return {Kind::filling, 0}; }
    // The amount is compared just where it has meaning: filled(5) differs from filled(6) and from
    // existing(5), while two enabled states are equal whatever their amounts hold.
    bool operator==(const MarketPlayTradesProposalDetailCreditsViewState& other) const {
        if (kind != other.kind) return false;
        return (kind != Kind::filled && kind != Kind::existing) || amount == other.amount;
    }
};

} // namespace drovo
