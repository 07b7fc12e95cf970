#pragma once
// The repeated-death video continue (template
// "Prefab/UI/ResurrectionSituUI"): after many deaths at one spot a video
// (scene 42, paid through event 117) resumes the run in place (at the
// checkpoint when no in-place snapshot was taken); in a tower climb it gives
// one tower health back. Closing opens the checkpoint offer.
//
// Widgets by name, each may be missing: "label_title" (text 485),
// "btn_video", "btn_close".

#include "screens/store/OfferScreen.h"

namespace game {

class ResurrectionSituViewModule : public OfferScreen {
public:
    static constexpr int kVideoScene = 42;

    ResurrectionSituViewModule();

    void SubscribeEvents(EventSystem& eventSystem) override;
    // 117 with scene 42, for the video this screen asked for.
    void HandleEvent(const EventObject& event) override;
    void OnOpen() override { m_videoAsked = false; }
    void OnClose() override { m_videoAsked = false; }

    void OnClickVideo();
    void OnClickClose();
    // The video paid: the resume.
    void ArchivingEndGame();

protected:
    void Bind(const ViewTools::GameObjectsByName& objects) override;

private:
    bool m_videoAsked = false;
};

}  // namespace game
