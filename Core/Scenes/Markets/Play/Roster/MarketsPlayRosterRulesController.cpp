#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRulesController.hpp"

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRules.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRulesRoleCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRulesTeamCapCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRulesUnderCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRulesViewModel.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

using MarketsRosterRulesDataSource = ui::TableViewSectionedReloadDataSource<MarketsPlayRosterRulesSection>;

template <class V>
std::shared_ptr<V> marketsRosterRulesOutlet(ui::View& parent, const std::string& id, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = id;
    parent.addSubview(view);
    return view;
}

} // namespace

MarketsPlayRosterRulesRoleCell::MarketsPlayRosterRulesRoleCell() {
    setFrame({0, 0, 358, 56});
    auto& content = *contentView();
    const std::string p = "MarketsPlayRosterRulesRoleCell.";
    currentPlayersContainer = marketsRosterRulesOutlet<ui::View>(content, p + "currentPlayersContainer", {16, 10, 56, 36});
    currentPlayersLabel = marketsRosterRulesOutlet<ui::Label>(*currentPlayersContainer, p + "currentPlayersLabel", {0, 8, 56, 20});
    roleLabel = marketsRosterRulesOutlet<ui::Label>(content, p + "roleLabel", {80, 8, 140, 20});
    playersInAuctionContainer = marketsRosterRulesOutlet<ui::View>(content, p + "playersInAuctionContainer", {80, 30, 140, 20});
    playersInAuctionLabel =
        marketsRosterRulesOutlet<ui::Label>(*playersInAuctionContainer, p + "playersInAuctionLabel", {0, 0, 140, 20});
    rulesContainer = marketsRosterRulesOutlet<ui::View>(content, p + "rulesContainer", {228, 16, 114, 24});
    rulesLabel = marketsRosterRulesOutlet<ui::Label>(*rulesContainer, p + "rulesLabel", {0, 0, 114, 24});
    separator = marketsRosterRulesOutlet<ui::View>(content, p + "separator", {16, 55, 326, 1});
}

void MarketsPlayRosterRulesRoleCell::configure(const MarketsPlayRosterRulesRoleCellViewModel& model) {
    currentPlayersContainer->setBackgroundColor(model.currentPlayersContainerColor);
    currentPlayersLabel->setText(model.currentPlayers);
    currentPlayersLabel->textColor = model.currentPlayersTextColor;
    roleLabel->setText(model.roleText);
    playersInAuctionContainer->setHidden(model.isPlayersInAuctionContainerHidden);
    playersInAuctionLabel->setText(model.playersInAuction);
    rulesContainer->setHidden(model.isRulesContainerHidden);
    rulesLabel->setAttributedText(model.rulesAttributedText);
    separator->setHidden(model.isSeparatorHidden);
}

MarketsPlayRosterRulesUnderCell::MarketsPlayRosterRulesUnderCell() {
    setFrame({0, 0, 358, 56});
    auto& content = *contentView();
    const std::string p = "MarketsPlayRosterRulesUnderCell.";
    numberOfPlayersContainer = marketsRosterRulesOutlet<ui::View>(content, p + "numberOfPlayersContainer", {16, 10, 56, 36});
    numberOfPlayersLabel =
        marketsRosterRulesOutlet<ui::Label>(*numberOfPlayersContainer, p + "numberOfPlayersLabel", {0, 8, 56, 20});
    descriptionLabel = marketsRosterRulesOutlet<ui::Label>(content, p + "descriptionLabel", {80, 8, 262, 40});
}

void MarketsPlayRosterRulesUnderCell::configure(const MarketsPlayRosterRulesUnderCellViewModel& model) {
    numberOfPlayersLabel->setText(model.numberOfPlayers);
    numberOfPlayersLabel->textColor = model.numberOfPlayersTextColor;
    descriptionLabel->setText(model.description);
}

MarketsPlayRosterRulesTeamCapCell::MarketsPlayRosterRulesTeamCapCell() {
    setFrame({0, 0, 358, 44});
    descriptionLabel = marketsRosterRulesOutlet<ui::Label>(*contentView(), "MarketsPlayRosterRulesTeamCapCell.descriptionLabel",
                                                         {16, 12, 326, 20});
}

void MarketsPlayRosterRulesTeamCapCell::configure(const MarketsPlayRosterRulesTeamCapCellViewModel& model) {
    descriptionLabel->setText(model.description);
}

struct MarketsPlayRosterRulesController::State {
    std::shared_ptr<MarketsRosterRulesDataSource> dataSource;
    double lastHeight = 0;
};

MarketsPlayRosterRulesController::MarketsPlayRosterRulesController(std::shared_ptr<MarketsPlayRosterRulesViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_unique<State>()) {
    state_->dataSource = std::make_shared<MarketsRosterRulesDataSource>(
        [](MarketsRosterRulesDataSource&, ui::TableView& table, ui::IndexPath path,
           const MarketsPlayRosterRulesCellType& row) -> std::shared_ptr<ui::TableViewCell> {
            switch (row.kind) {
            case MarketsPlayRosterRulesCellType::Kind::players: {
                auto cell = table.dequeue<MarketsPlayRosterRulesRoleCell>(MarketsPlayRosterRulesRoleCell::typeName, path);
                if (cell) cell->configure(row.players);
                return cell;
            }
            case MarketsPlayRosterRulesCellType::Kind::under: {
                auto cell = table.dequeue<MarketsPlayRosterRulesUnderCell>(MarketsPlayRosterRulesUnderCell::typeName, path);
                if (cell) cell->configure(row.under);
                return cell;
            }
            case MarketsPlayRosterRulesCellType::Kind::teamCap: break;
            }
            auto cell = table.dequeue<MarketsPlayRosterRulesTeamCapCell>(MarketsPlayRosterRulesTeamCapCell::typeName, path);
            if (cell) cell->configure(row.teamCap);
            return cell;
        });
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

MarketsPlayRosterRulesController::~MarketsPlayRosterRulesController() = default;

std::optional<std::string> MarketsPlayRosterRulesController::screenName() const {
    return viewModel->analyticsIdentifier();
}

void MarketsPlayRosterRulesController::viewDidLoad() {
    if (auto table = tableView.lock()) {
        table->registerClass<MarketsPlayRosterRulesRoleCell>(MarketsPlayRosterRulesRoleCell::typeName);
        table->registerClass<MarketsPlayRosterRulesUnderCell>(MarketsPlayRosterRulesUnderCell::typeName);
        table->registerClass<MarketsPlayRosterRulesTeamCapCell>(MarketsPlayRosterRulesTeamCapCell::typeName);
    }
    BaseXIBController::viewDidLoad();
    if (auto button = closeButton.lock()) {
        auto* self = this;
        disposeBag.insert(ui::reactive::tap(button).subscribe([self](const rx::Void&) { self->dismissController(); }));
    }
}

void MarketsPlayRosterRulesController::bindOutputs() {
    auto table = tableView.lock();
    if (!table) return;
    disposeBag.insert(ui::bindSections(viewModel->dataSource(), table, state_->dataSource));
    std::weak_ptr<ui::LayoutConstraint> height = tableViewHeightConstraint;
    auto* state = state_.get();
    disposeBag.insert(ui::reactive::contentSize(table).subscribe([height, state](const ui::Size& size) {
        if (size.height <= 0 || size.height == state->lastHeight) return;
        state->lastHeight = size.height;
        if (auto constraint = height.lock()) constraint->setConstant(size.height);
    }));
}

void MarketsPlayRosterRulesController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayRosterRulesController>(
        typeName, [](MarketsPlayRosterRulesController& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 390, 844});
            root->setBackgroundColor(ui::Color::black().withAlpha(0.4));
            auto table = std::make_shared<ui::TableView>(ui::Rect{16, 200, 358, 400}, ui::TableViewStyle::plain);
            table->accessibilityIdentifier = "MarketsPlayRosterRules.tableView";
            auto close = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{330, 150, 44, 44});
            close->accessibilityIdentifier = "MarketsPlayRosterRules.closeButton";
            close->setImage(ui::Image::systemNamed("xmark"), ui::controlStateNormal);
            root->addSubview(table);
            root->addSubview(close);
            auto height = table->heightAnchor().constraintEqualToConstant(400);
            ui::LayoutConstraint::activate({height});
            owner.tableView = table;
            owner.tableViewHeightConstraint = height;
            owner.closeButton = close;
            return root;
        });
}

} // namespace drovo
