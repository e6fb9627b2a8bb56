/*
 * Feeds a pick list from a stream of sections: the first section's items become the rows, and each
 * row's model is written into its chip. The subscription lives in the caller's bag.
 */
#include "Core/Scenes/CreateLeague/Form/FormPickListBinding.hpp"

#include <functional>

#include "Core/Scenes/CreateLeague/Form/OnboardingFormPickCell.hpp"
#include "Core/Scenes/CreateLeague/Form/OnboardingFormPickCellViewModel.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

void bindFormPickList(const rx::Driver<std::vector<FormPickSection>>& data, const std::weak_ptr<ui::CollectionView>& weak,
                      rx::DisposeBag& bag) {
    auto list = weak.lock();
    // With the view already gone nothing is bound and the bag stays as it was.
    if (!list) return;
    std::function<void(int, const OnboardingFormPickCellViewModel&, OnboardingFormPickCell&)> configure =
        [](int, const OnboardingFormPickCellViewModel& model, OnboardingFormPickCell& cell) {
            if (cell.label) cell.label->setText(model.text);
            // The flag goes in first because applySelectionStyle reads it to pick the colours.
            cell.hasBeenSelected = model.isSelected;
            cell.applySelectionStyle();
        };
    // No section gives an empty row list, since front() on an empty vector is undefined.
    auto items = data.asObservable().map([](const std::vector<FormPickSection>& sections) {
        return sections.empty() ? std::vector<OnboardingFormPickCellViewModel>{} : sections.front().items;
    });
    ui::reactive::items<OnboardingFormPickCell, OnboardingFormPickCellViewModel>(items, list, OnboardingFormPickCell::typeName,
                                                                                 configure)
        .disposed(bag);
}

} // namespace drovo
