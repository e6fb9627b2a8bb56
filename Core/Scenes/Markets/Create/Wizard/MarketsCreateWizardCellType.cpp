#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardCellType.hpp"

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardQuotationCells.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardLiveAuctionViews.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsCells.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardTokenExclusionsViews.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

namespace {

using Kind = MarketsCreateWizardCellType::Kind;

template <class Cell>
std::shared_ptr<Cell> marketsCreateDequeue(ui::CollectionView& collectionView, ui::IndexPath indexPath, Kind kind) {
    return collectionView.dequeue<Cell>(marketsCreateCellClassName(kind), indexPath);
}

// The kind's cell given the row's model, and the wizard's delegate where the cell takes one.
template <class Cell, class Model, class... Delegate>
std::shared_ptr<ui::CollectionViewCell> marketsCreateConfigured(ui::CollectionView& collectionView, ui::IndexPath indexPath,
                                                                const MarketsCreateWizardCellType& cell,
                                                                const Delegate&... delegate) {
    auto view = marketsCreateDequeue<Cell>(collectionView, indexPath, cell.kind());
    if (view) view->configure(*cell.template viewModel<Model>(), delegate...);
    return view;
}

} // namespace

std::string marketsCreateCellClassName(Kind kind) {
    switch (kind) {
    case Kind::text: return "MarketsCreateWizardTextCell";
    case Kind::color: return "MarketsCreateWizardColorCell";
    case Kind::date: return "MarketsCreateWizardDateCell";
    case Kind::contextual: return "MarketsCreateWizardContextualCell";
    case Kind::popup: return "MarketsCreateWizardPopupCell";
    case Kind::boolean: return "MarketsCreateWizardBoolCell";
    case Kind::newRound: return "MarketsCreateWizardNewRoundCell";
    case Kind::sealedBidNewRound: return "MarketsCreateWizardNewSealedBidRoundCell";
    case Kind::sealedBidRoundsList: return "MarketsCreateWizardSealedBidRoundsListCell";
    case Kind::roundsList: return "MarketsCreateWizardRoundsListCell";
    case Kind::intInput: return "MarketsCreateWizardIntInputCell";
    case Kind::purchases: return "MarketsCreateWizardPurchasesCell";
    case Kind::playersAvailability: return "MarketsCreateWizardPlayersAvailabilityCell";
    case Kind::playersToExclude: return "MarketsCreateWizardPlayersToExcludeCell";
    case Kind::maxExchangeNumber: return "MarketsCreateWizardMaxNumberCell";
    case Kind::participants: return "MarketsCreateWizardParticipantsCell";
    case Kind::auctionManagers: return "MarketsCreateWizardAuctionManagerCell";
    }
    return {};
}

std::string MarketsCreateWizardCellType::cellClassName() const { return marketsCreateCellClassName(kind()); }

void marketsCreateRegisterCells(ui::CollectionView& collectionView) {
    collectionView.registerClass<MarketsCreateWizardTextCell>(marketsCreateCellClassName(Kind::text));
    collectionView.registerClass<MarketsCreateWizardColorCell>(marketsCreateCellClassName(Kind::color));
    collectionView.registerClass<MarketsCreateWizardDateCell>(marketsCreateCellClassName(Kind::date));
    collectionView.registerClass<MarketsCreateWizardContextualCell>(marketsCreateCellClassName(Kind::contextual));
    collectionView.registerClass<MarketsCreateWizardPopupCell>(marketsCreateCellClassName(Kind::popup));
    collectionView.registerClass<MarketsCreateWizardBoolCell>(marketsCreateCellClassName(Kind::boolean));
    collectionView.registerClass<MarketsCreateWizardNewRoundCell>(marketsCreateCellClassName(Kind::newRound));
    collectionView.registerClass<MarketsCreateWizardNewSealedBidRoundCell>(marketsCreateCellClassName(Kind::sealedBidNewRound));
    collectionView.registerClass<MarketsCreateWizardRoundsListCell>(marketsCreateCellClassName(Kind::roundsList));
    collectionView.registerClass<MarketsCreateWizardSealedBidRoundsListCell>(
        marketsCreateCellClassName(Kind::sealedBidRoundsList));
    collectionView.registerClass<MarketsCreateWizardIntInputCell>(marketsCreateCellClassName(Kind::intInput));
    collectionView.registerClass<MarketsCreateWizardPurchasesCell>(marketsCreateCellClassName(Kind::purchases));
    collectionView.registerClass<MarketsCreateWizardPlayersAvailabilityCell>(
        marketsCreateCellClassName(Kind::playersAvailability));
    collectionView.registerClass<MarketsCreateWizardPlayersToExcludeCell>(marketsCreateCellClassName(Kind::playersToExclude));
    collectionView.registerClass<MarketsCreateWizardMaxNumberCell>(marketsCreateCellClassName(Kind::maxExchangeNumber));
    collectionView.registerClass<MarketsCreateWizardParticipantsCell>(marketsCreateCellClassName(Kind::participants));
    collectionView.registerClass<MarketsCreateWizardAuctionManagerCell>(marketsCreateCellClassName(Kind::auctionManagers));
}

std::shared_ptr<ui::CollectionViewCell> marketsCreateDequeueCell(ui::CollectionView& cv, ui::IndexPath p,
                                                                 const MarketsCreateWizardCellType& cell,
                                                                 const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    const auto kind = cell.kind();
    switch (kind) {
    case Kind::text:
        return marketsCreateConfigured<MarketsCreateWizardTextCell,
                                       MarketsCreateWizardTextCellViewModel>(cv, p, cell, delegate);
    case Kind::color:
        return marketsCreateConfigured<MarketsCreateWizardColorCell,
                                       MarketsCreateWizardColorCellViewModel>(cv, p, cell);
    case Kind::date:
        return marketsCreateConfigured<MarketsCreateWizardDateCell,
                                       MarketsCreateWizardDateCellViewModel>(cv, p, cell, delegate);
    case Kind::contextual:
        return marketsCreateConfigured<MarketsCreateWizardContextualCell,
                                       MarketsCreateWizardContextualCellViewModel>(cv, p, cell);
    case Kind::popup:
        return marketsCreateConfigured<MarketsCreateWizardPopupCell,
                                       MarketsCreateWizardPopupCellViewModel>(cv, p, cell, delegate);
    case Kind::boolean:
        return marketsCreateConfigured<MarketsCreateWizardBoolCell,
                                       MarketsCreateWizardBoolCellViewModel>(cv, p, cell, delegate);
    case Kind::newRound: {
        auto view = marketsCreateDequeue<MarketsCreateWizardNewRoundCell>(cv, p, kind);
        const auto& model = *cell.viewModel<std::shared_ptr<MarketsCreateWizardNewRoundCellViewModel>>();
        if (view && model) {
            if (auto label = view->startDateLabel.lock()) label->setText(model->formattedMarketsStartDate);
            view->bindOutputs(*model);
            view->bindInputs(*model);
        }
        return view;
    }
    case Kind::sealedBidNewRound: {
        auto view = marketsCreateDequeue<MarketsCreateWizardNewSealedBidRoundCell>(cv, p, kind);
        const auto& model = *cell.viewModel<std::shared_ptr<MarketsCreateWizardNewSealedBidRoundCellViewModel>>();
        if (view && model) {
            if (auto label = view->startMarketLabel.lock()) label->setText(model->formattedMarketsStartDate);
            view->setupTexts();
            view->bindInputs(*model);
            view->bindOutputs(*model);
        }
        return view;
    }
    case Kind::sealedBidRoundsList:
        return marketsCreateConfigured<MarketsCreateWizardSealedBidRoundsListCell,
                                       MarketsCreateWizardSealedBidRoundsListCellViewModel>(cv, p, cell);
    case Kind::roundsList:
        return marketsCreateConfigured<MarketsCreateWizardRoundsListCell,
                                       MarketsCreateWizardRoundsListCellViewModel>(cv, p, cell);
    case Kind::intInput:
        return marketsCreateConfigured<MarketsCreateWizardIntInputCell,
                                       MarketsCreateWizardIntInputCellViewModel>(cv, p, cell, delegate);
    case Kind::purchases:
        return marketsCreateConfigured<MarketsCreateWizardPurchasesCell,
                                       std::shared_ptr<MarketsCreateWizardPurchasesCellViewModel>>(cv, p, cell);
    case Kind::playersAvailability:
        return marketsCreateConfigured<MarketsCreateWizardPlayersAvailabilityCell,
                                       std::shared_ptr<MarketsCreateWizardPlayersAvailabilityCellViewModel>>(cv, p, cell);
    case Kind::playersToExclude:
        return marketsCreateConfigured<MarketsCreateWizardPlayersToExcludeCell,
                                       std::shared_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel>>(cv, p, cell);
    case Kind::maxExchangeNumber:
        return marketsCreateConfigured<MarketsCreateWizardMaxNumberCell,
                                       MarketsCreateWizardMaxNumberCellViewModelPtr>(cv, p, cell);
    case Kind::participants:
        return marketsCreateConfigured<MarketsCreateWizardParticipantsCell,
                                       MarketsCreateWizardParticipantsCellViewModel>(cv, p, cell);
    case Kind::auctionManagers:
        return marketsCreateConfigured<MarketsCreateWizardAuctionManagerCell,
                                       MarketsCreateWizardAuctionManagerCellViewModel>(cv, p, cell);
    }
    return nullptr;
}

} // namespace drovo
