#pragma once
// The small-level list ("SmallLevelViewModule", template "Prefab/UI/SmallLevelUI"):
// the worlds of the activity group as vertical panels of six small-level
// nodes ("Prefab/UI/SmalllevelItem"), a progress bar over the whole group,
// and taps that start a small level, or a whole world once its sixth small
// level is passed, from the menu or from inside a run (IsInGame). The
// activity group is empty here and nothing opens the screen; the back keys
// of the menu and of a run close it.
//
// The worlds shown have two digits: a tap reads the world from the two
// characters before the last of the node's name ("itemchild_" + world + n).

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "screens/modes/SmallLevelScreen.h"
#include "screens/rewards/RewardData.h"

namespace game {

class SmallLevelViewModule : public SmallLevelScreen {
public:
    static constexpr const char* kItemTemplate = "Prefab/UI/SmalllevelItem";

    int mItemsize = 800;
    int MaxH = 600;
    int offsetLastH = 239;
    std::map<int, RewardData> RewDic;
    int AllBgDepth = 0;
    bool isCloseAniPlayed = false;
    engine::Ref<engine::GameObject> mCurrEffect;
    // The taps start levels from the game scene; cleared at closing.
    static inline bool IsInGame = false;
    // Closing stores KEY_IS_CLOSE_SMALL_LEVEL = "1"; cleared at closing.
    static inline bool isPlovin = false;

    SmallLevelViewModule();
    void OnOpen() override;
    void OnClose() override;

    void OnClickLevel(const std::string& objectName);
    void OnClickLevelInGame(const std::string& objectName);
    void OnClickPlayLv(const std::string& objectName);
    void OnClickPlayLvInGame(const std::string& objectName);
    // Plays the closing animation, then closes.
    void OnClickClose();

    // (world, small level) of a node's name: the two characters before the
    // last, and the last.
    static std::pair<int, int> NodeOfName(const std::string& name);

protected:
    void Bind() override;

private:
    void SetPanels();
    void SetNode(const engine::Ref<engine::GameObject>& node, int world, int n);
    void SetProgress();
    void ScrollToLastPass();
    // The taps' shared steps; false while the closing animation plays.
    bool Enter(const std::string& objectName, bool inGame, bool wholeWorld);
};

}  // namespace game
