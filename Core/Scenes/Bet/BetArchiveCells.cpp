#include "Core/Scenes/Bet/BetArchiveCells.hpp"

#include <algorithm>

#include "Core/Persistence/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Bet/BetArchiveElement.hpp"
#include "Core/Scenes/Bet/BetCase.hpp"
#include "Core/Scenes/Bet/BetColors.hpp"
#include "Core/View/Components/LatoFont.hpp"
#include "Core/View/Components/RoundedView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

namespace {

void betArchiveCellsBorder(const std::weak_ptr<ui::View>& weak) {
    if (auto container = weak.lock()) {
        container->layer().borderColor = betColors::border();
        container->layer().borderWidth = 1;
    }
}

std::string betArchiveCellsTeamName(std::int64_t teamId) {
    auto team = RLM_Fantasquadre::find(teamId);
    return team ? team->nome() : std::string();
}

std::shared_ptr<ui::Label> betArchiveCellsLabel(const std::string& identifier, ui::Rect frame,
                                                ui::TextAlignment alignment = ui::TextAlignment::left) {
    auto label = std::make_shared<ui::Label>(ui::fromNib, frame);
    label->accessibilityIdentifier = identifier;
    label->font = latoFont(LatoFace::bold, 13);
    label->textAlignment = alignment;
    return label;
}

} // namespace

void BetWinnerTeamCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    betArchiveCellsBorder(containerView);
}

void BetWinnerTeamCell::configure(std::int64_t teamId, std::int64_t winningValue) {
    if (auto label = teamLabel.lock()) label->setText(betArchiveCellsTeamName(teamId));
    if (auto label = winnedLabel.lock()) label->setText(std::to_string(winningValue));
}

void BetWinnerTeamCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<BetWinnerTeamCell>(ui::fromNib, ui::Rect{0, 0, 390, 52});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{12, 4, 366, 44});
        container->accessibilityIdentifier = "BetWinnerTeamCell.container";
        auto team = betArchiveCellsLabel("BetWinnerTeamCell.team", {12, 0, 260, 44});
        auto won = betArchiveCellsLabel("BetWinnerTeamCell.winned", {280, 0, 74, 44}, ui::TextAlignment::right);
        container->addSubview(team);
        container->addSubview(won);
        content.addSubview(container);
        cell->containerView = container;
        cell->teamLabel = team;
        cell->winnedLabel = won;
        return cell;
    });
}

void BetPlayedTeamCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    betArchiveCellsBorder(containerView);
}

void BetPlayedTeamCell::configure(const BetArchiveElement& bet, const RLM_Calendario_Incontri_Incontri& match,
                                  ui::IndexPath indexPath) {
    if (auto label = leftTeamLabel.lock()) label->setText(betArchiveCellsTeamName(match.id_squadra_a()));
    if (auto label = rightTeamLabel.lock()) label->setText(betArchiveCellsTeamName(match.id_squadra_b()));
    const auto signs = readBetColumn(bet.column);
    const auto row = static_cast<std::size_t>(std::max(0, indexPath.row()));
    const BetCase played = row < signs.size() ? signs[row] : BetCase::none;
    if (auto label = playedValueLabel.lock()) label->setText(toRaw(played));
    const bool calculated = bet.calculated();
    if (auto label = finalValueLabel.lock()) label->setText(calculated ? match.segno() : std::string("-"));
    ui::Color colour = betColors::notCalculated();
    if (calculated && played != BetCase::none) colour = match.segno() == toRaw(played) ? betColors::right() : betColors::wrong();
    if (auto container = playedValueContainerView.lock()) container->setBackgroundColor(colour);
}

void BetPlayedTeamCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<BetPlayedTeamCell>(ui::fromNib, ui::Rect{0, 0, 390, 52});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{12, 4, 366, 44});
        container->accessibilityIdentifier = "BetPlayedTeamCell.container";
        auto left = betArchiveCellsLabel("BetPlayedTeamCell.leftTeam", {12, 0, 110, 44});
        auto right = betArchiveCellsLabel("BetPlayedTeamCell.rightTeam", {126, 0, 110, 44});
        auto final = betArchiveCellsLabel("BetPlayedTeamCell.finalValue", {244, 0, 40, 44}, ui::TextAlignment::center);
        auto playedBox = std::make_shared<RoundedView>(ui::fromNib, ui::Rect{300, 8, 54, 28});
        playedBox->accessibilityIdentifier = "BetPlayedTeamCell.playedValueContainer";
        auto played = betArchiveCellsLabel("BetPlayedTeamCell.playedValue", {0, 0, 54, 28}, ui::TextAlignment::center);
        played->textColor = ui::Color::white();
        playedBox->addSubview(played);
        for (ui::ViewPtr v : {ui::ViewPtr(left), ui::ViewPtr(right), ui::ViewPtr(final), ui::ViewPtr(playedBox)})
            container->addSubview(v);
        content.addSubview(container);
        cell->containerView = container;
        cell->leftTeamLabel = left;
        cell->rightTeamLabel = right;
        cell->finalValueLabel = final;
        cell->playedValueContainerView = playedBox;
        cell->playedValueLabel = played;
        return cell;
    });
}

void BetHeaderView::awakeFromNib() {
    ui::TableViewHeaderFooterView::awakeFromNib();
    betArchiveCellsBorder(containerView);
}

void BetHeaderView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto view = std::make_shared<BetHeaderView>(ui::fromNib, ui::Rect{0, 0, 390, 36});
        view->contentView()->setFrame(view->bounds());
        auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{12, 4, 366, 28});
        container->accessibilityIdentifier = "BetHeaderView.container";
        auto label = betArchiveCellsLabel("BetHeaderView.header", {12, 0, 342, 28});
        container->addSubview(label);
        view->contentView()->addSubview(container);
        view->containerView = container;
        view->headerLabel = label;
        return view;
    });
}

} // namespace drovo
