/*
 * Holds the purchase, availability and recovery rules of a quotation market on top of the common
 * fields, and answers itself which wizard kind it opens.
 */
#pragma once
// A player quotation market as the creation wizard holds it.
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsQuotationDTO;
struct MarketsNewQuotationRequest;
struct MarketsModifyQuotationRequest;

class CORE_EXPORT MarketsCreateQuotationItem final
    : public MarketsCreateKindItem<MarketsQuotationDTO, MarketsNewQuotationRequest, MarketsModifyQuotationRequest,
                                   MarketsType::playerQuotation> {
public:
    explicit MarketsCreateQuotationItem(const DTO& dto);
    // Overrides the constant answer of the base, because items of other types share this class.
    MarketsType marketsType() const override;

    MarketsCreateQuotationPurchasesType purchasesType;
    // Limited carries a number from the record; free and all do not.
    MarketsCreateQuotationPlayersAvailabilityType playersAvailability;
    MarketsQuotationReleasedPlayersRecoveryValue releasedPlayersRecoveryValue;
    MarketsQuotationReleasedPlayersRecoveryValue unavailablePlayersRecoveryValue;
    // The three flags are false unless the record sets them.
    bool allowRepurchaseAfterRelease = false;
    bool pauseDuringMatchDay = false;
    bool isInitialMarket = false;
};

} // namespace drovo
