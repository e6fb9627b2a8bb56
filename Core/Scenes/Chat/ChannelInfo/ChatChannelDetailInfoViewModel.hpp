#pragma once
// The channel information's state for one channel: the members of a league
// group or the league groups shared with the other person of a one-to-one
// channel (a verified channel lists nothing and loads nothing), filtered by
// the search text; muting, blocking and unblocking, reporting and the
// choice of a row (a member's private conversation, a shared group's
// conversation). Every failure goes to `error`, whose first value is a
// placeholder the screen skips.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoCellViewModel.hpp"
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoUseCases.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CORE_EXPORT ChatChannelDetailInfoViewModelInput {
public:
    virtual ~ChatChannelDetailInfoViewModelInput();
    virtual rx::BehaviorRelay<std::optional<std::string>> searchBarTextRelay() const = 0;
    virtual void changeMuteOption(bool isMuted) = 0;
    virtual void changeBlockOption() = 0;
};

class CORE_EXPORT ChatChannelDetailInfoViewModelOutput {
public:
    virtual ~ChatChannelDetailInfoViewModelOutput();
    virtual rx::Driver<std::vector<ChatChannelDetailInfoCellViewModel>> dataSource() const = 0;
    // Replays the latest error, the placeholder first.
    virtual rx::Observable<fnd::Error> error() const = 0;
    virtual rx::Driver<bool> isLoading() const = 0;
    virtual rx::Driver<bool> switchState() const = 0;
    virtual rx::Driver<bool> userBlockedState() const = 0;
    virtual rx::BehaviorRelay<std::string> channelTitle() const = 0;
    virtual ChatChannelType channelType() const = 0;
    virtual bool isUserBlocked() const = 0;
    virtual void reportUser() = 0;
    virtual void didSelectItem(const std::string& id) = 0;
    virtual void goBack() = 0;
};

class CORE_EXPORT ChatChannelDetailInfoViewModelDependencies {
public:
    virtual ~ChatChannelDetailInfoViewModelDependencies();
    virtual std::shared_ptr<ChatChannelDetailInfoUseCases> useCases() const = 0;
};

class CORE_EXPORT ChatChannelDetailInfoViewModel : public ChatChannelDetailInfoViewModelInput,
                                                   public ChatChannelDetailInfoViewModelOutput,
                                                   public ChatChannelDetailInfoViewModelDependencies {
public:
    using NavigationAction = ChatChannelDetailInfoNavigationAction;

    explicit ChatChannelDetailInfoViewModel(std::shared_ptr<ChatChannelDetailInfoUseCases> useCases);
    ~ChatChannelDetailInfoViewModel() override;

    rx::BehaviorRelay<std::optional<std::string>> searchBarTextRelay() const override;
    void changeMuteOption(bool isMuted) override;
    void changeBlockOption() override;
    rx::Driver<std::vector<ChatChannelDetailInfoCellViewModel>> dataSource() const override;
    rx::Observable<fnd::Error> error() const override;
    rx::Driver<bool> isLoading() const override;
    rx::Driver<bool> switchState() const override;
    rx::Driver<bool> userBlockedState() const override;
    rx::BehaviorRelay<std::string> channelTitle() const override;
    ChatChannelType channelType() const override;
    bool isUserBlocked() const override;
    void reportUser() override;
    void didSelectItem(const std::string& id) override;
    void goBack() override;
    std::shared_ptr<ChatChannelDetailInfoUseCases> useCases() const override;

    // The rows whose lower-cased title holds the trimmed, lower-cased text; all without one.
    static std::vector<ChatChannelDetailInfoCellViewModel> filtered(const std::vector<ChatChannelDetailInfoCellViewModel>& rows,
                                                                    const std::optional<std::string>& searchText);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
