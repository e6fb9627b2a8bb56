#pragma once
// The entries of the dashboard's footer sheets: the probables sheet (probable
// line-ups, injured players, penalty takers, advice) and the votes sheet
// (grades, reports, assists, quotations, statistics). Each has an icon
// ("<case>_footer"), a title ("<case>_dashboard_footer") and, but for the two
// entries shown in no sheet, a page of the flagship application.
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/BrindavelloRoute.hpp"
#include "CoreExport.hpp"

namespace drovo {

enum class DashboardFooterModel {
    grades,
    reports,
    assists,
    rates,
    statistics,
    probable,
    available,
    medical,
    unavailable,
    penalty,
    advices
};

CORE_EXPORT std::string dashboardFooterCaseName(DashboardFooterModel model);
CORE_EXPORT std::optional<BrindavelloRoute> dashboardFooterBrindavelloRoute(DashboardFooterModel model);
// The entries of one sheet, in order.
CORE_EXPORT std::vector<DashboardFooterModel> dashboardFooterEntries(bool isProbables);

} // namespace drovo
