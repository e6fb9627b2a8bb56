#include "Core/Scenes/Calendar/Cells/CalendarCells.hpp"

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Scenes/Calendar/Cells/CalendarHeaderView.hpp"
#include "Core/Scenes/Calendar/Model/CalendarSectionViewModel.hpp"
#include "Core/Scenes/Calendar/Model/CalendarTeamHeaderCellViewModel.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/LatoFont.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

void calendarCellsBorderLogo(pictoran::DownloadableImageView& logo) {
    logo.layer().borderWidth = 1;
    logo.layer().borderColor = assetColor("iceBlueTwo");
}

void calendarCellsRoundLogo(const std::weak_ptr<pictoran::DownloadableImageView>& weak) {
    if (auto logo = weak.lock()) logo->layer().cornerRadius = logo->bounds().size.height / 2;
}

void calendarCellsFetch(const std::weak_ptr<pictoran::DownloadableImageView>& weak,
                        const CalendarTeamCellViewModel::TeamImage& image) {
    auto logo = weak.lock();
    if (!logo) return;
    if (auto address = calendarTeamImageAddress(image))
        logo->fetchImage(*address, pictoran::ImageDownloader::shared());
}

// The corners of a strip follow its bounds, from the current ones on.
void calendarCellsRoundStrip(rx::DisposeBag& bag, const std::weak_ptr<ui::View>& weak, unsigned corners) {
    auto view = weak.lock();
    if (!view) return;
    bag.insert(ui::reactive::bounds(view).subscribe([weak, corners](const ui::Rect&) {
        if (auto strip = weak.lock()) roundCorners(*strip, corners, 10);
    }));
}

std::shared_ptr<ui::Label> calendarCellsLabel(ui::Rect frame, const std::string& identifier, double size,
                                              LatoFace face = LatoFace::medium) {
    auto label = std::make_shared<ui::Label>(ui::fromNib, frame);
    label->accessibilityIdentifier = identifier;
    label->font = latoFont(face, size);
    return label;
}

// The views a one-team row shares with the two-team row, on the cell's content.
template <class Cell>
void calendarCellsBuildSingle(Cell& cell, const std::string& prefix) {
    auto& content = *cell.contentView();
    content.setFrame(cell.bounds());
    auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{8, 0, 359, 72});
    container->accessibilityIdentifier = prefix + ".container";
    container->setBackgroundColor(ui::Color::white());
    auto logo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{12, 16, 40, 40});
    logo->accessibilityIdentifier = prefix + ".logo";
    auto team = calendarCellsLabel({60, 14, 150, 20}, prefix + ".team", 14, LatoFace::bold);
    auto player = calendarCellsLabel({60, 36, 150, 18}, prefix + ".player", 12);
    auto points = std::make_shared<ui::StackView>();
    points->setFrame({220, 12, 60, 48});
    points->accessibilityIdentifier = prefix + ".points";
    auto resultBox = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 60, 26});
    resultBox->accessibilityIdentifier = prefix + ".resultBox";
    auto result = calendarCellsLabel({0, 0, 60, 26}, prefix + ".result", 14, LatoFace::bold);
    result->textAlignment = ui::TextAlignment::center;
    resultBox->addSubview(result);
    auto bottomResult = calendarCellsLabel({0, 28, 60, 18}, prefix + ".bottomResult", 12);
    bottomResult->textAlignment = ui::TextAlignment::center;
    points->addArrangedSubview(resultBox);
    points->addArrangedSubview(bottomResult);
    auto calculator = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{236, 24, 24, 24});
    calculator->accessibilityIdentifier = prefix + ".calculator";
    calculator->image = ui::Image::named("calendar_calculator_icon");
    auto border = std::make_shared<ui::View>(ui::fromNib, ui::Rect{12, 71, 335, 1});
    border->accessibilityIdentifier = prefix + ".bottomBorder";
    border->setBackgroundColor(assetColor("iceBlueTwo"));
    for (ui::ViewPtr v : {ui::ViewPtr(logo), ui::ViewPtr(team), ui::ViewPtr(player), ui::ViewPtr(points),
                          ui::ViewPtr(calculator), ui::ViewPtr(border)})
        container->addSubview(v);
    content.addSubview(container);
    cell.containerView = container;
    cell.logoImageView = logo;
    cell.teamLabel = team;
    cell.playerLabel = player;
    cell.pointsView = points;
    cell.topResultsContainer = resultBox;
    cell.topResultLabel = result;
    cell.bottomResultLabel = bottomResult;
    cell.calculatorImageView = calculator;
    cell.bottomBorder = border;
}

} // namespace

std::optional<std::string> calendarTeamImageAddress(const CalendarTeamCellViewModel::TeamImage& image) {
    if (image.kind == CalendarTeamCellViewModel::TeamImage::Kind::ghost)
        return ConfigurationValues::shared().string(ConfigurationKey::teamLogoBaseUrl) + "ghost-img.png";
    if (image.address && !image.address->empty()) return image.address;
    return std::nullopt;
}

// ---- header strip

void CalendarHeaderCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    calendarCellsRoundStrip(disposeBag, innerView, ui::minXMinYCorner | ui::maxXMinYCorner);
}

void CalendarHeaderCell::configure(const CalendarTeamHeaderCellViewModel& viewModel) {
    if (auto inner = innerView.lock()) inner->setBackgroundColor(viewModel.titleBackgroundColor);
    if (auto title = headerTitle.lock()) title->setText(viewModel.title);
    layoutIfNeeded();
}

// ---- one team

void CalendarSingleTeamCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    if (auto logo = logoImageView.lock()) calendarCellsBorderLogo(*logo);
}

void CalendarSingleTeamCell::layoutSubviews() {
    BaseXIBTableCell::layoutSubviews();
    calendarCellsRoundLogo(logoImageView);
}

void CalendarSingleTeamCell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    if (auto logo = logoImageView.lock()) logo->prepareForReuse();
}

void CalendarSingleTeamCell::configure(const CalendarTeamCellViewModel& viewModel, bool rounded) {
    if (auto border = bottomBorder.lock()) border->setHidden(viewModel.bottomBorderHidden);
    if (auto label = bottomResultLabel.lock()) {
        label->setHidden(viewModel.bottomResultHidden);
        label->setText(viewModel.bottomResultText);
        label->textColor = viewModel.bottomResultColor;
    }
    if (auto calculator = calculatorImageView.lock()) calculator->setHidden(viewModel.calculatorHidden);
    calendarCellsFetch(logoImageView, viewModel.leftTeamLogoURL);
    if (auto label = playerLabel.lock()) label->setText(viewModel.leftPlayerName);
    if (auto points = pointsView.lock()) points->setHidden(viewModel.resultHidden);
    if (auto label = teamLabel.lock()) label->setText(viewModel.leftTeamName);
    if (auto label = topResultLabel.lock()) {
        label->setText(viewModel.resultText);
        label->textColor = viewModel.resultTextColor;
    }
    if (auto box = topResultsContainer.lock()) box->setBackgroundColor(viewModel.resultContainerColor);
    if (auto container = containerView.lock()) container->layer().cornerRadius = rounded ? 10 : 0;
}

// ---- two teams

void CalendarDoubleTeamCell::awakeFromNib() {
    CalendarSingleTeamCell::awakeFromNib();
    if (auto logo = rightTeamLogoImageView.lock()) calendarCellsBorderLogo(*logo);
}

void CalendarDoubleTeamCell::layoutSubviews() {
    CalendarSingleTeamCell::layoutSubviews();
    calendarCellsRoundLogo(rightTeamLogoImageView);
}

void CalendarDoubleTeamCell::prepareForReuse() {
    CalendarSingleTeamCell::prepareForReuse();
    if (auto logo = rightTeamLogoImageView.lock()) logo->prepareForReuse();
}

void CalendarDoubleTeamCell::configure(const CalendarTeamCellViewModel& viewModel, bool rounded) {
    CalendarSingleTeamCell::configure(viewModel, rounded);
    if (auto label = bottomRightPointsLabel.lock()) label->setText(viewModel.bottomRightResultText);
    if (auto label = postResultLabel.lock()) label->setText(viewModel.postResultText);
    if (auto rest = restView.lock()) rest->setHidden(viewModel.restHidden);
    calendarCellsFetch(rightTeamLogoImageView, viewModel.rightTeamLogoURL);
    if (auto label = rightTeamName.lock()) label->setText(viewModel.rightTeamName);
    if (auto right = rightTeamView.lock()) right->setHidden(viewModel.rightTeamHidden);
    if (auto vs = vsLabel.lock()) vs->setHidden(viewModel.vsHidden);
}

// ---- footer

void CalendarFooterCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    calendarCellsRoundStrip(disposeBag, innerView, ui::minXMaxYCorner | ui::maxXMaxYCorner);
}

// ---- layouts

void CalendarHeaderView::configure(const CalendarSectionViewModel& section) {
    if (auto title = titleLabel.lock()) title->setText(section.leftTitle);
    if (auto phase = phaseLabel.lock()) phase->setText(section.rightTitle);
}

void CalendarHeaderView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto view = std::make_shared<CalendarHeaderView>(ui::fromNib, ui::Rect{0, 0, 375, 44});
        auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 375, 44});
        container->accessibilityIdentifier = "CalendarHeaderView.container";
        auto title = calendarCellsLabel({16, 12, 220, 20}, "CalendarHeaderView.title", 15, LatoFace::bold);
        auto phase = calendarCellsLabel({240, 12, 119, 20}, "CalendarHeaderView.phase", 13);
        phase->textAlignment = ui::TextAlignment::right;
        container->addSubview(title);
        container->addSubview(phase);
        view->contentView()->setFrame(view->bounds());
        view->contentView()->addSubview(container);
        view->containerView = container;
        view->titleLabel = title;
        view->phaseLabel = phase;
        return view;
    });
}

void registerCalendarCellLayouts() {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    CalendarHeaderView::registerLayout();
    registry.registerNib(CalendarHeaderCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<CalendarHeaderCell>(ui::fromNib, ui::Rect{0, 0, 375, 36});
        cell->contentView()->setFrame(cell->bounds());
        auto inner = std::make_shared<ui::View>(ui::fromNib, ui::Rect{8, 0, 359, 36});
        inner->accessibilityIdentifier = "CalendarHeaderCell.inner";
        auto title = calendarCellsLabel({12, 8, 335, 20}, "CalendarHeaderCell.title", 13, LatoFace::bold);
        inner->addSubview(title);
        auto height = inner->heightAnchor().constraintEqualToConstant(36);
        height->setActive(true);
        cell->contentView()->addSubview(inner);
        cell->innerView = inner;
        cell->headerTitle = title;
        cell->headerHeight = height;
        return cell;
    });
    registry.registerNib(CalendarSingleTeamCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<CalendarSingleTeamCell>(ui::fromNib, ui::Rect{0, 0, 375, 72});
        calendarCellsBuildSingle(*cell, CalendarSingleTeamCell::typeName);
        return cell;
    });
    registry.registerNib(CalendarDoubleTeamCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string prefix = CalendarDoubleTeamCell::typeName;
        auto cell = std::make_shared<CalendarDoubleTeamCell>(ui::fromNib, ui::Rect{0, 0, 375, 72});
        calendarCellsBuildSingle(*cell, prefix);
        auto container = cell->containerView.lock();
        auto vs = calendarCellsLabel({230, 26, 40, 20}, prefix + ".vs", 13, LatoFace::bold);
        vs->setText("VS");
        auto post = calendarCellsLabel({220, 56, 60, 14}, prefix + ".postResult", 10);
        auto rightPoints = calendarCellsLabel({220, 40, 60, 18}, prefix + ".bottomRightPoints", 12);
        auto rest = std::make_shared<ui::View>(ui::fromNib, ui::Rect{280, 16, 70, 40});
        rest->accessibilityIdentifier = prefix + ".rest";
        auto restLabel = calendarCellsLabel({0, 10, 70, 20}, prefix + ".restText", 12);
        restLabel->setText("Riposo");
        rest->addSubview(restLabel);
        auto right = std::make_shared<ui::View>(ui::fromNib, ui::Rect{280, 0, 79, 72});
        right->accessibilityIdentifier = prefix + ".rightTeam";
        auto rightLogo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{20, 8, 40, 40});
        rightLogo->accessibilityIdentifier = prefix + ".rightLogo";
        auto rightName = calendarCellsLabel({0, 50, 79, 18}, prefix + ".rightTeamName", 12, LatoFace::bold);
        right->addSubview(rightLogo);
        right->addSubview(rightName);
        for (ui::ViewPtr v : {ui::ViewPtr(vs), ui::ViewPtr(post), ui::ViewPtr(rightPoints), ui::ViewPtr(rest), ui::ViewPtr(right)})
            container->addSubview(v);
        cell->vsLabel = vs;
        cell->postResultLabel = post;
        cell->bottomRightPointsLabel = rightPoints;
        cell->restView = rest;
        cell->rightTeamView = right;
        cell->rightTeamLogoImageView = rightLogo;
        cell->rightTeamName = rightName;
        return cell;
    });
    registry.registerNib(CalendarFooterCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<CalendarFooterCell>(ui::fromNib, ui::Rect{0, 0, 375, 16});
        cell->contentView()->setFrame(cell->bounds());
        auto inner = std::make_shared<ui::View>(ui::fromNib, ui::Rect{8, 0, 359, 12});
        inner->accessibilityIdentifier = "CalendarFooterCell.inner";
        inner->setBackgroundColor(ui::Color::white());
        cell->contentView()->addSubview(inner);
        cell->innerView = inner;
        return cell;
    });
    registry.registerNib(CalendarNotAvailableCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<CalendarNotAvailableCell>(ui::fromNib, ui::Rect{0, 0, 375, 56});
        cell->contentView()->setFrame(cell->bounds());
        auto text = calendarCellsLabel({16, 18, 343, 20}, "CalendarNotAvailableCell.text", 13);
        text->setText("Calendario non ancora disponibile");
        text->textAlignment = ui::TextAlignment::center;
        cell->contentView()->addSubview(text);
        return cell;
    });
    registry.registerNib(CalendarEliminatedCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<CalendarEliminatedCell>(ui::fromNib, ui::Rect{0, 0, 375, 56});
        cell->contentView()->setFrame(cell->bounds());
        auto text = calendarCellsLabel({16, 18, 343, 20}, "CalendarEliminatedCell.text", 13);
        text->setText("Eliminata");
        text->textAlignment = ui::TextAlignment::center;
        cell->contentView()->addSubview(text);
        return cell;
    });
    ui::Image::registerNamed("calendar_calculator_icon", {24, 24}, 3);
}

} // namespace drovo
