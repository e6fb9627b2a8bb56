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
    case Kind::text: {
        auto view = marketsCreateDequeue<MarketsCreateWizardTextCell>(cv, p, kind);
        if (view) view->configure(*cell.viewModel<MarketsCreateWizardTextCellViewModel>(), delegate);
        return view;
    }
    case Kind::color: {
        auto view = marketsCreateDequeue<MarketsCreateWizardColorCell>(cv, p, kind);
        if (view) view->configure(*cell.viewModel<MarketsCreateWizardColorCellViewModel>());
        return view;
    }
    case Kind::date: {
        auto view = marketsCreateDequeue<MarketsCreateWizardDateCell>(cv, p, kind);
        if (view) view->configure(*cell.viewModel<MarketsCreateWizardDateCellViewModel>(), delegate);
        return view;
    }
    case Kind::contextual: {
        auto view = marketsCreateDequeue<MarketsCreateWizardContextualCell>(cv, p, kind);
        if (view) view->configure(*cell.viewModel<MarketsCreateWizardContextualCellViewModel>());
        return view;
    }
    case Kind::popup: {
        auto view = marketsCreateDequeue<MarketsCreateWizardPopupCell>(cv, p, kind);
        if (view) view->configure(*cell.viewModel<MarketsCreateWizardPopupCellViewModel>(), delegate);
        return view;
    }
    case Kind::boolean: {
        auto view = marketsCreateDequeue<MarketsCreateWizardBoolCell>(cv, p, kind);
        if (view) view->configure(*cell.viewModel<MarketsCreateWizardBoolCellViewModel>(), delegate);
        return view;
    }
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
    case Kind::sealedBidRoundsList: {
        auto view = marketsCreateDequeue<MarketsCreateWizardSealedBidRoundsListCell>(cv, p, kind);
        if (view) view->configure(*cell.viewModel<MarketsCreateWizardSealedBidRoundsListCellViewModel>());
        return view;
    }
    case Kind::roundsList: {
        auto view = marketsCreateDequeue<MarketsCreateWizardRoundsListCell>(cv, p, kind);
        if (view) view->configure(*cell.viewModel<MarketsCreateWizardRoundsListCellViewModel>());
        return view;
    }
    case Kind::intInput: {
        auto view = marketsCreateDequeue<MarketsCreateWizardIntInputCell>(cv, p, kind);
        if (view) view->configure(*cell.viewModel<MarketsCreateWizardIntInputCellViewModel>(), delegate);
        return view;
    }
    case Kind::purchases: {
        auto view = marketsCreateDequeue<MarketsCreateWizardPurchasesCell>(cv, p, kind);
        if (view) view->configure(*cell.viewModel<std::shared_ptr<MarketsCreateWizardPurchasesCellViewModel>>());
        return view;
    }
    case Kind::playersAvailability: {
        auto view = marketsCreateDequeue<MarketsCreateWizardPlayersAvailabilityCell>(cv, p, kind);
        if (view) view->configure(*cell.viewModel<std::shared_ptr<MarketsCreateWizardPlayersAvailabilityCellViewModel>>());
        return view;
    }
    case Kind::playersToExclude: {
        auto view = marketsCreateDequeue<MarketsCreateWizardPlayersToExcludeCell>(cv, p, kind);
        if (view) view->configure(*cell.viewModel<std::shared_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel>>());
        return view;
    }
    case Kind::maxExchangeNumber: {
        auto view = marketsCreateDequeue<MarketsCreateWizardMaxNumberCell>(cv, p, kind);
        if (view) view->configure(*cell.viewModel<MarketsCreateWizardMaxNumberCellViewModelPtr>());
        return view;
    }
    case Kind::participants: {
        auto view = marketsCreateDequeue<MarketsCreateWizardParticipantsCell>(cv, p, kind);
        if (view) view->configure(*cell.viewModel<MarketsCreateWizardParticipantsCellViewModel>());
        return view;
    }
    case Kind::auctionManagers: {
        auto view = marketsCreateDequeue<MarketsCreateWizardAuctionManagerCell>(cv, p, kind);
        if (view) view->configure(*cell.viewModel<MarketsCreateWizardAuctionManagerCellViewModel>());
        return view;
    }
    }
    return nullptr;
}

} // namespace drovo
