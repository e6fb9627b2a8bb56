#pragma once
// One voice message's player state over the conversation's shared player:
// paused, playing or loading (only while this message's item is the
// player's), the position in whole seconds, the duration in seconds and the
// time label's text (the duration until it plays or after its end, else the
// position). Starting another message turns this one back to paused.
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Services/Chat/ChatAudioDevices.hpp"

namespace drovo {

class ChatAudioMessagePlayer;

enum class ChatAudioMessageState { playing, paused, loading };

class CORE_EXPORT ChatAudioMessageCellPlayerViewModel : public std::enable_shared_from_this<ChatAudioMessageCellPlayerViewModel> {
public:
    // `timeDuration` in milliseconds.
    static std::shared_ptr<ChatAudioMessageCellPlayerViewModel> make(std::optional<fnd::URL> url,
                                                                     std::shared_ptr<ChatAudioMessagePlayer> player,
                                                                     double timeDuration);
    ChatAudioMessageCellPlayerViewModel(std::optional<fnd::URL> url, std::shared_ptr<ChatAudioMessagePlayer> player,
                                        double timeDuration);
    virtual ~ChatAudioMessageCellPlayerViewModel();

    virtual void togglePlayback();
    ChatAudioMessageState audioState(services::ChatTimeControlStatus status,
                                     const std::shared_ptr<services::ChatPlayerItem>& item) const;

    rx::BehaviorRelay<ChatAudioMessageState> state{ChatAudioMessageState::paused};
    rx::BehaviorRelay<std::string> currentTimeText{std::string()};
    rx::BehaviorRelay<double> timeDuration{0.0};
    rx::BehaviorRelay<double> currentTime{0.0};
    const std::optional<fnd::URL> url;
    const std::shared_ptr<ChatAudioMessagePlayer> player;
    rx::DisposeBag disposeBag;
    std::weak_ptr<services::ChatPlayerItem> audioItem;

protected:
    // The observations; after construction, when the model is owned.
    virtual void prepareItem();

private:
    std::string timeText(double seconds) const;
};

} // namespace drovo
