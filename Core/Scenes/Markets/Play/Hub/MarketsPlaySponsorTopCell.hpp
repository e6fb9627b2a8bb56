/*
 * Declares a collection view cell that shows a downloadable picture with a back button and a tap
 * recognizer. A view model hands it the picture, the tap's link, the analytics tags and the relay
 * for hub actions, and a reused cell goes through prepareForReuse before its next configure.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlaySponsorTopCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySponsorTopCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlaySponsorTopCell";
    MarketsPlaySponsorTopCell();
    ~MarketsPlaySponsorTopCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlaySponsorTopCellViewModel& model);

    std::shared_ptr<pictoran::DownloadableImageView> imageView;
    std::shared_ptr<ui::Button> backButton;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;
    // Public, so code outside the class can tie its subscriptions to this cell; as usual in Rx,
    // they last until the bag is replaced or destroyed.
    rx::DisposeBag disposeBag;

private:
    // Private, unlike the views above: outside code can neither send into it nor subscribe to it
    // directly.
    rx::PublishRelay<rx::Void> imageTaps_;
};

} // namespace drovo
