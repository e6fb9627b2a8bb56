/*
 * Shows one match as a table row that can be either ticked or removed. The view model's
 * constructor fixes the mode and its flags, configure applies them to the views and connects one
 * tap source to the relay, and registerLayout supplies the builder that creates the cell and its
 * views. In both modes a tap sends the first team's identifier, which stands for the match. The
 * builder has to be registered before a cell is loaded by its type name.
 */
#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeCell.hpp"

#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeCellViewModel.hpp"
#include "Core/Scenes/Calculation/Model/CalculationModels.hpp"
#include "Core/View/Components/Forms/FormRoundCheckBox.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

// One flag decides the mode. With removable true the button shows, the check box hides, the
// whole-row tap is off and isSelected is false even if selected was passed as true. With removable
// false the box shows and carries the selection.
CalculationDefaultGradeCellViewModel::CalculationDefaultGradeCellViewModel(const CalculusDayResentMatch& match, bool selected,
                                                                           rx::PublishRelay<std::int64_t> relay, bool removable)
    : firstTeamId(match.firstTeamIdentifier),
      homeLogoViewModel(match.firstTeamLogo, ""),
      awayLogoViewModel(match.secondTeamLogo, ""),
      matchText(match.matchText()),
      isRemoveButtonHidden(!removable),
      isCheckBoxHidden(removable),
      isSelected(!removable && selected),
      matchRelay(std::move(relay)),
      recognizeTapOnEntireCell(!removable) {}

CalculationDefaultGradeCell::CalculationDefaultGradeCell(ui::FromNib nib, ui::Rect frame)
    : BaseXIBTableCell(nib, frame), tapGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>()) {
    // The recognizer belongs to the cell, so its target captures the relay and not the cell, which
    // would form a cycle. The target is added once; configure only changes who listens.
    auto relay = rowTapped_;
    tapGestureRecognizer->addTarget([relay](ui::GestureRecognizer&) { relay.accept(rx::Void{}); });
}

void CalculationDefaultGradeCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    // Attached on waking and not in configure, so a reused cell does not collect further
    // recognizers.
    contentView()->addGestureRecognizer(tapGestureRecognizer);
}

void CalculationDefaultGradeCell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    // A fresh bag ends the previous match's subscription, so a recycled cell cannot report a tap
    // under the old identifier.
    disposeBag = rx::DisposeBag();
    if (auto logo = homeTeamLogo.lock()) logo->prepareForReuse();
    if (auto logo = awayTeamLogo.lock()) logo->prepareForReuse();
}

void CalculationDefaultGradeCell::configure(const CalculationDefaultGradeCellViewModel& model) {
    // Also renewed here, since configuring twice without a reuse in between would send each tap
    // twice.
    disposeBag = rx::DisposeBag();
    if (auto logo = homeTeamLogo.lock()) logo->fetch(model.homeLogoViewModel, pictoran::ImageDownloader::shared());
    if (auto logo = awayTeamLogo.lock()) logo->fetch(model.awayLogoViewModel, pictoran::ImageDownloader::shared());
    if (auto label = matchLabel.lock()) label->setText(model.matchText);
    // Locked once because the button serves twice: for its visibility and as a possible tap source
    // below.
    auto remove = removeButton.lock();
    if (remove) remove->setHidden(model.isRemoveButtonHidden);
    if (auto box = checkBox.lock()) {
        box->setHidden(model.isCheckBoxHidden);
        box->setChecked(model.isSelected);
    }
    // In the removable mode only the button reacts; a tap elsewhere on the row sends nothing.
    tapGestureRecognizer->isEnabled = model.recognizeTapOnEntireCell;
    const auto identifier = model.firstTeamId;
    auto relay = model.matchRelay;
    // The row's taps also stand in when the button is gone, so that tap is not handed a null view.
    auto source = model.recognizeTapOnEntireCell || !remove ? rowTapped_.asObservable() : ui::reactive::tap(remove);
    // Identifier and relay are captured as copies because the model is only a reference and may
    // not outlive this call.
    source.subscribe([relay, identifier](const rx::Void&) { relay.accept(identifier); }).disposed(disposeBag);
}

void CalculationDefaultGradeCell::registerLayout() {
    // The builder runs for each cell requested and returns a new one with its own views.
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // Drawn at one width; the match grows with the row's, the away logo and the removal keep to its end.
        constexpr double drawnWidth = 390;
        auto cell = std::make_shared<CalculationDefaultGradeCell>(ui::fromNib, ui::Rect{0, 0, drawnWidth, 56});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        content.autoresizingMask = ui::flexibleSize;
        auto box = std::make_shared<FormRoundCheckBox>(ui::Rect{16, 16, 24, 24});
        box->accessibilityIdentifier = "CalculationDefaultGradeCell.checkBox";
        // Touches pass the box by and reach the row's recognizer; its tick changes through
        // configure.
        box->setUserInteractionEnabled(false);
        auto home = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{52, 12, 32, 32});
        home->accessibilityIdentifier = "CalculationDefaultGradeCell.homeLogo";
        // 390 - 190 makes the text 200 wide, from 92 to 292, ahead of the away logo at 296 to 328
        // and the button at 338 to 374.
        auto match = std::make_shared<ui::Label>(ui::Rect{92, 16, drawnWidth - 190, 24});
        match->autoresizingMask = ui::flexibleWidth;
        match->accessibilityIdentifier = "CalculationDefaultGradeCell.match";
        auto away = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{drawnWidth - 94, 12, 32, 32});
        away->autoresizingMask = ui::flexibleLeftMargin;
        away->accessibilityIdentifier = "CalculationDefaultGradeCell.awayLogo";
        auto remove = std::make_shared<ui::Button>(ui::Rect{drawnWidth - 52, 12, 36, 32});
        remove->autoresizingMask = ui::flexibleLeftMargin;
        remove->accessibilityIdentifier = "CalculationDefaultGradeCell.remove";
        remove->setImage(ui::Image::named("close_background_icon"));
        for (ui::ViewPtr v : {ui::ViewPtr(box), ui::ViewPtr(home), ui::ViewPtr(match), ui::ViewPtr(away), ui::ViewPtr(remove)})
            content.addSubview(v);
        // The cell locks these references on each use, so they do not own the views; the content
        // view keeps them alive once the builder returns.
        cell->checkBox = box;
        cell->homeTeamLogo = home;
        cell->matchLabel = match;
        cell->awayTeamLogo = away;
        cell->removeButton = remove;
        return cell;
    });
}

} // namespace drovo
