#pragma once
// The player header of the bid markets' entry screens (the smart auction's
// create-bid screen, the sealed bid's offer): photo, role badges, name, club
// and the three figures under their titles. The screens lay the outlets out
// themselves; this fills them from the header's model.
#include <memory>
#include <string>

#include "CoreExport.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Label;
class View;
} // namespace ui

namespace drovo {

class LabelLarge;
class TitleLarge;
class TitleMedium;
class MarketsPlayUnderView;
struct MarketsPlayCreateBidHeaderViewModel;

struct CORE_EXPORT MarketsPlayBidScreenHeaderOutlets {
    // Shows the header: the roles' badges hidden as the model says (the first never), the figures' titles.
    void showHeader(const MarketsPlayCreateBidHeaderViewModel& header) const;
    // Makes the header's views, named after the owner: the photo, the roles'
    // chips and the under-age badge in a row, the name, the club and (when
    // asked) the figures under their titles, centred in the column answered.
    std::shared_ptr<ui::View> buildHeader(const std::string& owner, const std::shared_ptr<MarketsPlayUnderView>& under,
                                          bool figures);

    std::weak_ptr<pictoran::DownloadableImageView> playerImageView;
    std::weak_ptr<ui::View> firstRoleContainer;
    std::weak_ptr<ui::Label> firstRoleLabel;
    std::weak_ptr<ui::View> secondRoleContainer;
    std::weak_ptr<ui::Label> secondRoleLabel;
    std::weak_ptr<ui::View> thirdRoleContainer;
    std::weak_ptr<ui::Label> thirdRoleLabel;
    std::weak_ptr<TitleLarge> playerNameLabel;
    std::weak_ptr<LabelLarge> teamNameLabel;
    std::weak_ptr<TitleMedium> gamesPlayedLabel;
    std::weak_ptr<TitleMedium> gamesPlayedDescriptionLabel;
    std::weak_ptr<TitleMedium> averageFantasyGradeLabel;
    std::weak_ptr<TitleMedium> averageFantasyGradeDescriptionLabel;
    std::weak_ptr<TitleMedium> xevpLabel;
    std::weak_ptr<TitleMedium> xevpDescriptionLabel;
};

} // namespace drovo
