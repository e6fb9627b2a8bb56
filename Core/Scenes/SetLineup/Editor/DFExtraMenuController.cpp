/*
 * Builds a column of tappable rows from a table and turns a tap into a signal on the host's model.
 * The three tap handlers differ only in the relay getter they pass to choose, which does the
 * shared work of finding the model, closing the menu and signalling.
 */
#include "Core/Scenes/SetLineup/Editor/DFExtraMenuController.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupViewModel.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

DFExtraMenuController::DFExtraMenuController(std::weak_ptr<DFExtraMenuDelegate> host)
    : BaseViewController(ClassName(typeName)), delegate(std::move(host)) {}

DFExtraMenuController::~DFExtraMenuController() = default;

void DFExtraMenuController::loadView() {
    // Drawn at 320 wide; the rows follow the sheet's width.
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 3 * 56});
    root->setBackgroundColor(ui::Color::white());
    // The tap closures end up inside views that this controller owns, so a strong capture would be
    // a cycle. shared_from_this needs the controller to be held by a shared_ptr already.
    std::weak_ptr<DFExtraMenuController> weak = std::static_pointer_cast<DFExtraMenuController>(shared_from_this());
    // Each entry joins a row to its handler and to the outlet it fills. A further entry also needs
    // a taller root, whose height is 3 rows of 56.
    const struct {
        const char* outlet;
        const char* title;
        void (DFExtraMenuController::*tapped)();
        std::weak_ptr<ui::View> DFExtraMenuController::*view;
    } entries[] = {
        {"probableFormationsView", "set_lineup.menu.probables.title", &DFExtraMenuController::probableFormationsViewTapped,
         &DFExtraMenuController::probableFormationsView},
        {"suggestedFormationView", "set_lineup.menu.suggested_formation.title",
         &DFExtraMenuController::suggestedFormationViewTapped, &DFExtraMenuController::suggestedFormationView},
        {"comparatorView", "set_lineup.menu.comparator.title", &DFExtraMenuController::comparatorViewTapped,
         &DFExtraMenuController::comparatorView},
    };
    // Rows start at 0, 56 and 112 and end at 168, the height of the root.
    double y = 0;
    for (const auto& entry : entries) {
        auto row = std::make_shared<ui::View>(ui::Rect{0, y, 320, 56});
        row->autoresizingMask = ui::flexibleWidth;
        row->accessibilityIdentifier = std::string(typeName) + "." + entry.outlet;
        auto title = std::make_shared<ui::Label>(ui::Rect{16, 16, 288, 24});
        title->autoresizingMask = ui::flexibleWidth;
        title->setText(localizedString(entry.title));
        title->setUserInteractionEnabled(false);
        row->addSubview(title);
        auto tap = std::make_shared<ui::TapGestureRecognizer>();
        // Copied out because the closure outlives the local table.
        auto handler = entry.tapped;
        tap->addTarget([weak, handler](ui::GestureRecognizer&) {
            if (auto self = weak.lock()) ((*self).*handler)();
        });
        row->addGestureRecognizer(tap);
        root->addSubview(row);
        // The outlet is weak; the row survives this loop because root already holds it.
        this->*entry.view = row;
        y += 56;
    }
    setView(std::move(root));
}

void DFExtraMenuController::choose(rx::PublishRelay<rx::Void> (SetLineupViewModel::*input)() const) {
    auto host = delegate.lock();
    // A strong copy, so the model stays alive for the signal below even if dismissing releases the
    // host.
    const auto model = host ? host->viewModel() : nullptr;
    if (!model) return; // the editor is gone: the menu stays
    // Dismissal is requested first, so anything the signal opens comes after it.
    dismiss(true);
    (model.get()->*input)().accept(rx::Void{});
}

void DFExtraMenuController::probableFormationsViewTapped() { choose(&SetLineupViewModel::probableFormationsButtonSelected); }
void DFExtraMenuController::suggestedFormationViewTapped() { choose(&SetLineupViewModel::suggestedFormationButtonSelected); }
void DFExtraMenuController::comparatorViewTapped() { choose(&SetLineupViewModel::comparatorButtonSelected); }

} // namespace drovo
