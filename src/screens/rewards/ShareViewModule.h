#pragma once
// Shares a picture of the player's result: a card with the world's title
// and picture and the last run's percent, diamonds and crowns, captured
// whole at the end of the frame into "<persistent>/Share/Screenshot.png",
// handed to the phone's share call "SharePicture" (scene "2" after a world
// was just completed, else "1"), then closed. The normal result screen opens
// it. Other screens take the bare capture (ShareScreenCapture) without the
// card or the share.
//
// Only a capture that was written is shared: a failed one is logged
// ("ScreenCaptrueError:...") and the screen closes without sharing, so the
// phone never gets the path of a missing or older file. The closes run in a
// routine slot of their own (WAIT_FOR_SHARE_CLOSE): the busy overlay's
// self-close shares no slot with them. A safety close ends the screen 5 s
// after it opened when nothing else did.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"

namespace game {

class ShareViewModule : public ViewModule, public ILanguage {
public:
    static constexpr const char* kTemplate = "ShareUI";
    static constexpr std::string_view ResultSharePicName = "Screenshot.png";
    static constexpr std::string_view LeaderboardSharePicName = "Leaderboard_Screenshot.png";
    static constexpr std::string_view RESULT_FAIL = "0";
    static constexpr std::string_view RESULT_SUCCESS = "1";
    static constexpr std::string_view RESULT_CANCEL = "2";
    static constexpr float kSafetyCloseSeconds = 5;

    std::string GetName() override { return "ShareViewModule"; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnLanguageChange() override {}

    // The persistent data folder + "/Share/" + name.
    static std::string SharePath(std::string_view name);
    // Fills the card and starts the capture of "Screenshot.png".
    void Share();
    // Starts the capture of the whole screen into the file and calls finish
    // when done; the screen need not be open.
    void ShareScreenCapture(const std::string& name, std::function<void()> finish);
    engine::Routine OnScreenCapture(std::string name, std::function<void()> finish);
    engine::Routine close(bool isWait5s);

    engine::Ref<engine::GameObject> m_gameobject;
    engine::Ref<engine::GameObject> CrownContainer;
    engine::Ref<ui::Sprite> CrownFront1, CrownFront2, CrownFront3, diamondSprite, levelname;
    engine::Ref<ui::TextureWidget> xuanguan, yuanjing;
    engine::Ref<ui::Label> name, currentdiamond, currentdiamondmax, currentscore;
};

}  // namespace game
