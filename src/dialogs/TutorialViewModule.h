#pragma once
// The controls tutorial the run shows once per install, after the run's set
// number of games, when lives remain: a picture of the controls for phones or
// tablets, a title, a text and a button that appears after one second of real
// time. Everything is built afresh at every showing and released at closing,
// so the button is hidden for the first second each time.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"

namespace game {

class TutorialViewModule : public ViewModule {
public:
    static inline const std::string kTemplatePath = "Prefab/UI/TutorialUI";
    static inline const std::string kPicturePath = "Pack/Texture/UI/";
    static inline const std::string kTabletPicture = "TUTORIAL_IPAD";
    static inline const std::string kPhonePicture = "TUTORIAL_IPHONE";
    static constexpr int kTitleTextId = 27, kMessageTextId = 282, kButtonTextId = 58;
    static constexpr float kButtonDelaySeconds = 1;

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    // Builds the screen with its button hidden, its picture and its texts.
    engine::Ref<engine::GameObject> OnCreate() override;
    // Shows the button after a second of real time.
    void OnOpen() override;
    // Destroys and forgets the root, stops the button's timer and releases
    // the picture and the template.
    void OnClose() override;

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_btn_yes;
    engine::Ref<ui::Label> tutorialTitle, tutorialMessage, ok;
    engine::Ref<ui::TextureWidget> tutorTexture;
    // The resource path of the picture in use.
    std::string tutorialFilepath;

private:
    engine::Routine ShowButtonLater();
};

}  // namespace game
