#pragma once
// Feature switches of the framework layer, one scene object for the process.
// FOLLOW_ITEM_LOGIC: the track tiles bend ahead of the ball through their
// follow items. TEST_TILE_LOGIC: a test switch of the tile logic, off at
// start; nothing in the game turns it on (the riser then plays its clip in
// place of its rise). The other switches keep their defaults for the
// process; Flag_Run_QvBundle is the framework's bundle audio lookup switch.

#include <string>
#include <string_view>

#include "framework/SingletonMono.h"

namespace game {

class QvLogic : public SingletonMono<QvLogic> {
public:
    bool FOLLOW_ITEM_LOGIC = true;
    bool FIX_ACTIVITE_TIME = true;
    bool Flag_Run_QvBundle = true;
    static inline bool TEST_TILE_LOGIC = false;
    static inline bool SHOW_RELIVE_UNLOCK_UI = false;
    static inline bool FLAG_GAME_SHOW_UNLOCK_AND_BUY = false;

    // Writes the follow-item switch to the error log.
    void Start() override;

    // Nothing in the app calls the operations below.
    // True (logged) when the pay bridge reports no support
    // (devtools/QvLogicGameData.cpp).
    bool noFailedBuy();
    // Hides a feature's node by scale 0 far off to the side, logging the
    // feature's text, or the node's name without one; a missing node is
    // only logged.
    void HideFunction(const engine::Ref<engine::GameObject>& node, std::string_view text = {});
    bool Cloud() { return true; }
    // The current world (devtools/QvLogicGameData.cpp).
    int getCurLevel();
};

}  // namespace game
