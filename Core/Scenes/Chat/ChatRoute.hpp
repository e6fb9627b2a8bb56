/*
 * Describes a navigation request as one value: a kind and the fields that this kind needs, the
 * rest left at their defaults. The static functions set kind and fields together, so a route built
 * by them is complete. A reader has to look at the kind first and then only at the fields marked
 * for it.
 */
#pragma once
// The routes of the chat, triggered on the chat coordinator: a conversation,
// the chat profile, the full-screen image, the camera, the photo preview,
// the channel information, the report form, the channel list, the new chat,
// back and the dismissal of a presented screen.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Chat/Model/ChatChannel.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

// A route is copied and moved as a value; its channel, image and callbacks travel with it, so they
// stay alive as long as the route does.
struct ChatRoute {
    enum class Kind { chat, profile, imageDetail, camera, preview, channelInfo, reportUser, list, newChat, back, dismissModal };
    using OnCapture = std::function<void(const ui::ImagePtr& image)>;
    using OnConfirm = std::function<void(const ui::ImagePtr& image, const std::optional<std::string>& caption)>;

    // A default-constructed route is therefore the same as list(), a kind that needs no other
    // field.
    Kind kind = Kind::list;
    // Null for the kinds not named here. The factories pass on what they are given without
    // checking it, so a null channel would reach the screen's construction.
    ChatChannelInterfacePtr channel;            // chat, channelInfo, reportUser
    std::optional<std::string> imageProfileURL; // profile
    std::string nickname;                       // profile
    bool afterDoneHasToDismiss = false;         // profile
    // Optional because the other kinds have no address; imageDetail() takes a URL by value, so its
    // routes have one.
    std::optional<fnd::URL> imageURL;           // imageDetail
    // Empty for the other kinds, and calling an empty std::function throws, so check the kind
    // before calling this or onConfirm.
    OnCapture onCapture;                        // camera
    ui::ImagePtr image;                         // preview
    OnConfirm onConfirm;                        // preview

    static ChatRoute chat(ChatChannelInterfacePtr withChannel) { return withKind(Kind::chat, std::move(withChannel)); }
    static ChatRoute profile(std::optional<std::string> imageProfileURL, std::string nickname, bool afterDoneHasToDismiss) {
        auto r = of(Kind::profile);
        r.imageProfileURL = std::move(imageProfileURL);
        r.nickname = std::move(nickname);
        r.afterDoneHasToDismiss = afterDoneHasToDismiss;
        return r;
    }
    static ChatRoute imageDetail(fnd::URL imageURL) {
        auto r = of(Kind::imageDetail);
        r.imageURL = std::move(imageURL);
        return r;
    }
    static ChatRoute camera(OnCapture onCapture) {
        auto r = of(Kind::camera);
        r.onCapture = std::move(onCapture);
        return r;
    }
    static ChatRoute preview(ui::ImagePtr image, OnConfirm onConfirm) {
        auto r = of(Kind::preview);
        r.image = std::move(image);
        r.onConfirm = std::move(onConfirm);
        return r;
    }
    static ChatRoute channelInfo(ChatChannelInterfacePtr withChannel) {
        return withKind(Kind::channelInfo, std::move(withChannel));
    }
    static ChatRoute reportUser(ChatChannelInterfacePtr withChannel) {
        return withKind(Kind::reportUser, std::move(withChannel));
    }
    static ChatRoute list() { return of(Kind::list); }
    static ChatRoute newChat() { return of(Kind::newChat); }
    static ChatRoute back() { return of(Kind::back); }
    static ChatRoute dismissModal() { return of(Kind::dismissModal); }

private:
    // The common start of the factories: sets the kind and leaves the other fields at their
    // defaults. A new kind should start here too, so that no field is left unset.
    static ChatRoute of(Kind kind) {
        ChatRoute r;
        r.kind = kind;
        return r;
    }
    // For the kinds whose only field is the channel.
    static ChatRoute withKind(Kind kind, ChatChannelInterfacePtr channel) {
        auto r = of(kind);
        r.channel = std::move(channel);
        return r;
    }
};

} // namespace drovo
