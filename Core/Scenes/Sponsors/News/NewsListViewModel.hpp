#pragma once
// The news list's model: the rows it was opened with at once, then every
// fresh list of the feed (a failed load shows its toast and is tried again
// after 1 s, doubling up to 60 s, while the list is open); the selected row
// on every list (the opener's link, else the first row on a tablet); each new
// link opens its article once, beside the list on a tablet, pushed on a phone.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Views/DashboardNewsCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/IndexPath.hpp"
#include "Platform/UI/TraitCollection.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class WebViewController;

class CORE_EXPORT NewsListViewModelInput {
public:
    virtual ~NewsListViewModelInput();
    virtual rx::PublishRelay<std::string> articleSelected() const = 0;
};

class CORE_EXPORT NewsListViewModelOutput {
public:
    virtual ~NewsListViewModelOutput();
    virtual rx::Observable<std::vector<DashboardNewsCellViewModel>> articles() const = 0;
};

class CORE_EXPORT NewsListViewModel : public NewsListViewModelInput, public NewsListViewModelOutput {
public:
    // The fixed source text of the page's subtitle.
    static constexpr const char* sourceText = "News dal sito ufficiale";

    // The idiom: the key window's when none is given.
    NewsListViewModel(std::vector<DashboardNewsCellViewModel> articles, std::optional<std::string> selectedLink,
                      std::optional<ui::UserInterfaceIdiom> idiom = std::nullopt);
    ~NewsListViewModel() override;

    rx::PublishRelay<std::string> articleSelected() const override;
    rx::Observable<std::vector<DashboardNewsCellViewModel>> articles() const override;
    rx::PublishRelay<rx::Void> dismissController() const;
    rx::PublishRelay<ui::IndexPath> selectedArticleIndex() const;

    // The split view on a tablet, the list itself on a phone.
    std::weak_ptr<ui::ViewController> referenceController;
    std::optional<ui::IndexPath> selectedarticleIndex;

    // How an article's page is shown beside the list (a tablet); by default
    // the detail of the reference split view, else presented from it.
    std::function<void(const std::shared_ptr<WebViewController>&)> showDetail;

    ui::UserInterfaceIdiom idiom() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
