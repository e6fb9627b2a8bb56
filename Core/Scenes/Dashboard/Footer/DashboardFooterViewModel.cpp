/*
 * Turns the footer entries into rows and a tap into a destination. The constructor builds the rows
 * once from the entry list, deriving icon and title keys from each entry's case name. make then
 * subscribes the model to its own relay, so a tap first dismisses the sheet through the reference
 * screen and then opens either a list inside the application or a page of the flagship.
 */
#include "Core/Scenes/Dashboard/Footer/DashboardFooterViewModel.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Dashboard/SiblingApp.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineups.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

// These names are the first halves of image and localization keys, so a changed spelling here
// loses the icon and the title. The empty string answers a value outside the enumeration.
std::string dashboardFooterCaseName(DashboardFooterModel model) {
    switch (model) {
    case DashboardFooterModel::grades: return "grades";
    case DashboardFooterModel::reports: return "reports";
    case DashboardFooterModel::assists: return "assists";
    case DashboardFooterModel::rates: return "rates";
    case DashboardFooterModel::statistics: return "statistics";
    case DashboardFooterModel::probable: return "probable";
    case DashboardFooterModel::available: return "available";
    case DashboardFooterModel::medical: return "medical";
    case DashboardFooterModel::unavailable: return "unavailable";
    case DashboardFooterModel::penalty: return "penalty";
    case DashboardFooterModel::advices: return "advices";
    }
    return "";
}

// available and unavailable share the probables page. The mapping covers medical too, though
// handleSelection deals with that entry itself and never asks for its route.
std::optional<BrindavelloRoute> dashboardFooterBrindavelloRoute(DashboardFooterModel model) {
    switch (model) {
    case DashboardFooterModel::grades:
    case DashboardFooterModel::reports: return BrindavelloRoute::rankingAndReports;
    case DashboardFooterModel::assists: return BrindavelloRoute::assistAnalysis;
    case DashboardFooterModel::rates: return BrindavelloRoute::quotations;
    case DashboardFooterModel::statistics: return BrindavelloRoute::statistics;
    case DashboardFooterModel::probable:
    case DashboardFooterModel::available:
    case DashboardFooterModel::unavailable: return BrindavelloRoute::probables;
    case DashboardFooterModel::medical: return BrindavelloRoute::medicalRecord;
    case DashboardFooterModel::penalty: return BrindavelloRoute::shooters;
    case DashboardFooterModel::advices: return BrindavelloRoute::suggestions;
    }
    return std::nullopt;
}

std::vector<DashboardFooterModel> dashboardFooterEntries(bool isProbables) {
    using M = DashboardFooterModel;
    if (isProbables) return {M::probable, M::medical, M::penalty, M::advices};
    return {M::grades, M::reports, M::assists, M::rates, M::statistics};
}

std::shared_ptr<DashboardFooterViewModel> DashboardFooterViewModel::make(bool isProbables) {
    auto model = std::make_shared<DashboardFooterViewModel>(isProbables);
    model->bind();
    return model;
}

DashboardFooterViewModel::DashboardFooterViewModel(bool isProbables) {
    for (auto entry : dashboardFooterEntries(isProbables)) {
        // For grades this gives the image grades_footer and the title under
        // grades_dashboard_footer.
        const auto name = dashboardFooterCaseName(entry);
        rows_.push_back({name + "_footer", localizedString(name + "_dashboard_footer"), entry});
    }
}

DashboardFooterViewModel::~DashboardFooterViewModel() = default;

rx::Observable<std::vector<DashboardFooterCellViewModel>> DashboardFooterViewModel::models() const {
    return rx::Observable<std::vector<DashboardFooterCellViewModel>>::just(rows_);
}

void DashboardFooterViewModel::bind() {
    // shared_from_this needs an owning shared_ptr, which does not exist yet in the constructor;
    // hence make, which calls bind second. A model built without make ignores taps. The pointer is
    // weak because the subscription lives in the model's own bag, and a strong one would form a
    // cycle.
    std::weak_ptr<DashboardFooterViewModel> weak = shared_from_this();
    disposeBag_.insert(modelSelected_.asObservable().subscribe([weak](const DashboardFooterModel& model) {
        if (auto self = weak.lock())
            if (auto presenter = self->referenceController.lock()) presenter->dismiss(true);
        // The destination opens while the sheet is still going away.
        if (auto self = weak.lock()) self->handleSelection(model);
    }));
}

void DashboardFooterViewModel::handleSelection(DashboardFooterModel model) {
    auto presenter = referenceController.lock();
    auto navigation = presenter ? presenter->navigationController() : nullptr;
    switch (model) {
    case DashboardFooterModel::medical:
        // The injured players are this application's own list: never the flagship.
        if (navigation) openMedicalList(navigation);
        return;
    case DashboardFooterModel::probable:
        // Without a navigation stack the probable line-ups still open, as the flagship's page; the
        // injured players have no such fallback, and the tap then only closes the sheet.
        if (navigation) {
            openProbableLineups(navigation);
            return;
        }
        return openBrindavelloPage(BrindavelloRoute::probables);
    default:
        if (auto route = dashboardFooterBrindavelloRoute(model)) openBrindavelloPage(*route);
        return;
    }
}

} // namespace drovo
