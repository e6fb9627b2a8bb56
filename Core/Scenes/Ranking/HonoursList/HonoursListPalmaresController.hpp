#pragma once
// The palmares tab of the hall of fame: the league's coaches by trophies won,
// most first, each with a badge coloured by the rank of its count.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Ranking/HonoursListPalmares.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class Label;
} // namespace ui

namespace drovo {

class CORE_EXPORT HonoursListPalmaresCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "HonoursListPalmaresCell";
    HonoursListPalmaresCell();
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> misterNameLabel;
    // The badge.
    std::weak_ptr<ui::Label> numberOfTrophiesLabel;

    virtual void configure(const HonoursListPalmares& palmares, HonoursListPalmaresType type);
};

class CORE_EXPORT HonoursListPalmaresController : public BaseXIBController,
                                                  public ui::TableViewDelegate,
                                                  public AdsBannerViewDelegate {
public:
    static constexpr const char* typeName = "HonoursListPalmaresController";
    using PalmaresResult = fnd::Result<std::optional<std::vector<HonoursListPalmares>>>;

    HonoursListPalmaresController();
    ~HonoursListPalmaresController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::View> tableHeaderView;
    std::weak_ptr<ui::Label> noDataLabel;
    std::vector<HonoursListPalmares> palmares;
    std::vector<HonoursListPalmaresType> types;

    std::optional<std::string> screenName() const override { return "halloffame_palmares"; }
    void loadView() override;
    void viewDidLoad() override;

    // Shows the overlay and requests the palmares (every cache ignored,
    // nothing stored); only the latest of several loads is applied.
    void loadPalmares();
    // A new load's token: answers of earlier ones are then dropped.
    std::uint64_t beginPalmaresLoad() { return ++palmaresToken_; }
    // Hides the overlay once; a failure toasts and changes nothing; a success
    // of the latest load replaces the list.
    void handlePalmaresResult(const PalmaresResult& result, std::uint64_t token);
    void assignTypes();

    // The table's bottom inset follows the banner; the other insets stay.
    void adsBannerViewWithHeightDidChangeTo(double height) override;

    std::shared_ptr<ui::View> viewForHeader(ui::TableView&, int section) override;

private:
    // The palmares with their badges into the table's rows.
    void showPalmares();
    std::uint64_t palmaresToken_ = 0;
    std::shared_ptr<ui::TableViewDataSource> rows_;
};

// The request with the palmares tab's policy, its answer handed to the tab
// (held weakly) under a fresh token; the overlay shown first.
CORE_EXPORT void reloadHonoursListPalmares(const std::shared_ptr<HonoursListPalmaresController>& screen);

} // namespace drovo
