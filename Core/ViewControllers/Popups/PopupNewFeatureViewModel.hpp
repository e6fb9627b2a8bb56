#pragma once
// The what's-new pager's view model. Made only when the pager is to be
// offered (PopupNewFeatureModel::shouldShowPopup); making it writes the seen
// marker at once, whatever happens next. The pages are requested when `data`
// is first observed (utility queue, delivered on main); a failure, an empty
// or an undecodable document gives no pages. The closing button hides while
// there are pages after the current one.
#include <memory>
#include <vector>

#include "Core/ViewControllers/Popups/PopupNewFeatureModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace rx {
struct Void;
}

namespace drovo {

struct PopupNewFeatureCellViewModel;

class CORE_EXPORT PopupNewFeatureViewModelInputType {
public:
    virtual ~PopupNewFeatureViewModelInputType() = default;
    // The page on screen (0 at first).
    virtual const rx::BehaviorRelay<int>& currentPage() const = 0;
    // The closing button's taps; nothing observes them here.
    virtual const rx::PublishRelay<rx::Void>& understoodButtonTapped() const = 0;
};

class CORE_EXPORT PopupNewFeatureViewModelOutputType {
public:
    virtual ~PopupNewFeatureViewModelOutputType() = default;
    virtual rx::Driver<std::vector<PopupNewFeatureCellViewModel>> data() const = 0;
    // Nothing before the pages; then true while pages > 0 and current < pages − 1.
    virtual rx::Driver<bool> isUnderstoodButtonHidden() const = 0;
    virtual rx::Observable<int> numberOfPages() const = 0;
};

class CORE_EXPORT PopupNewFeatureViewModel : public PopupNewFeatureViewModelInputType, public PopupNewFeatureViewModelOutputType {
    struct Token {
        explicit Token() = default;
    };

public:
    // None when the pager is not to be offered (then nothing is requested or written).
    static std::shared_ptr<PopupNewFeatureViewModel> make();
    PopupNewFeatureViewModel(Token, PopupNewFeatureModel model);
    ~PopupNewFeatureViewModel() override;

    const rx::BehaviorRelay<int>& currentPage() const override;
    const rx::PublishRelay<rx::Void>& understoodButtonTapped() const override;
    rx::Driver<std::vector<PopupNewFeatureCellViewModel>> data() const override;
    rx::Driver<bool> isUnderstoodButtonHidden() const override;
    rx::Observable<int> numberOfPages() const override;
    const PopupNewFeatureModel& model() const { return model_; }

private:
    struct Streams;
    PopupNewFeatureModel model_;
    std::unique_ptr<Streams> streams_;
};

} // namespace drovo
