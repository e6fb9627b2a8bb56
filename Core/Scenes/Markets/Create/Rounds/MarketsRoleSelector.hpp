#pragma once
// The role selector of a new round: a popover, without arrow, of the
// league's role system (the four classic roles, or the Velandra goalkeepers
// and outfield players), each a badge and a title. A tap toggles the role in
// the form's own relay, so the form redraws at once and closing the popover
// commits nothing.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/UUID.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class CollectionView;
} // namespace ui

namespace drovo {

class LabelLarge;
class TitleMedium;

struct MarketsRoleSelectorCellViewModel {
    fnd::UUID id;
    bool isSelected = false;
    // "#" and six lower-case hexadecimal digits.
    std::string hexColorString;
    std::string abbreviation;
    std::string title;
    MarketsPlayerRole role = MarketsPlayerRole::Portiere;
    bool operator==(const MarketsRoleSelectorCellViewModel& other) const { return title == other.title; }
};

class CORE_EXPORT MarketsRoleSelectorViewModel {
public:
    // `selectedRoles` is the form's relay itself.
    MarketsRoleSelectorViewModel(rx::BehaviorRelay<std::set<MarketsPlayerRole>> selectedRoles, bool isVelandraLeague);

    // One row per offered role, rebuilt at every change of the selection.
    rx::Observable<std::vector<MarketsRoleSelectorCellViewModel>> data() const;
    static std::vector<MarketsRoleSelectorCellViewModel> makeCellViewModels(const std::vector<MarketsPlayerRole>& roles,
                                                                            const std::set<MarketsPlayerRole>& selectedRoles);
    const std::vector<MarketsPlayerRole>& offeredRoles() const { return roles_; }

    // 208 for the classic roles, 136 for the Velandra ones.
    double prefferedHeight = 208;
    rx::PublishRelay<MarketsPlayerRole> selectedRole;
    rx::BehaviorRelay<std::set<MarketsPlayerRole>> selectedRoles;
    rx::DisposeBag disposeBag;

private:
    std::vector<MarketsPlayerRole> roles_;
};

class CORE_EXPORT MarketsRoleSelectorController : public BaseViewController {
public:
    explicit MarketsRoleSelectorController(std::shared_ptr<MarketsRoleSelectorViewModel> viewModel);
    ~MarketsRoleSelectorController() override;

    std::weak_ptr<ui::CollectionView> collectionView;
    const std::shared_ptr<MarketsRoleSelectorViewModel> viewModel;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The rows from the view model; a row's selection toggles its role.
    void bindOutputs() override;

private:
    class Link;
    void updatePreferredSize();
    std::shared_ptr<Link> link_;
};

class CORE_EXPORT MarketsRoleSelectorCell : public ui::CollectionViewCell {
public:
    explicit MarketsRoleSelectorCell(ui::Rect frame = {0, 0, 240, 32});
    std::string className() const override { return "MarketsRoleSelectorCell"; }
    // Selected: a filled badge with "onPrimary" text; otherwise outlined in the role's colour.
    void configure(const MarketsRoleSelectorCellViewModel& model);

    std::weak_ptr<ui::View> roleView;
    std::weak_ptr<LabelLarge> roleViewLabel;
    std::weak_ptr<TitleMedium> mainLabel;
    rx::DisposeBag disposeBag;
};

// Presents the selector as a popover under the anchor: the source rectangle
// is the anchor's bounds moved down to its bottom edge plus half the
// selector's height.
CORE_EXPORT void presentMarketsRoleSelector(ui::ViewController& presenter,
                                            std::shared_ptr<MarketsRoleSelectorViewModel> viewModel,
                                            const std::shared_ptr<ui::View>& anchor);

} // namespace drovo
