#pragma once
// The partner shop pop-up: one picture advertising a partner's merchandise
// shop, shown once per installation at the end of the start-up pop-ups
// (the launcher's start-up list stores its shown flag). A tap on the
// picture opens the shop's item page (the build's partner shop setting) in
// the system's browser and closes the pop-up; the cross closes it. It
// reports nothing. Built from "Prefab/UI/KelvattTuiJian" at every opening.
// It opens only when its template carries the shop's picture: a pop-up
// with nothing to show would be a mask over the screens under it.

#include <string>

#include "screen_registry/ViewModule.h"

namespace game {

class KelvattViewModule : public ViewModule {
public:
    static constexpr const char* kTemplate = "Prefab/UI/KelvattTuiJian";

    std::string GetName() override { return "KelvattViewModule"; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override { Refresh(); }
    void OnClose() override;
    void Refresh() {}

    // The template's picture ("Texture") has a texture to show.
    static bool HasPicture();

    void OnClickClose(const engine::Ref<engine::GameObject>& go);
    void OnClickOpen(const engine::Ref<engine::GameObject>& go);

    engine::Ref<engine::GameObject> mGo, mBtnClose, mBtnClick;
};

}  // namespace game
