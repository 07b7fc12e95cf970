#pragma once
// A plain-object form of the next-world reveal, built around a scene object
// that holds a dissolve picture and a scale tween: the picture and title of
// the menu's next world, the dissolve, a 0.8 s pause, the level-entry
// overlay and then the end of the run moving on. Unlike the transition
// screen it knows no four-tower chain. Nothing in the game builds one; the
// transition screen (ResultLevelViewModule) is the form in use.

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/Tweens.h"
#include "widgets/DisplayGrid.h"

namespace game {

class PastLevelView {
public:
    // The name this form closes when the run moves on; no screen is
    // registered under it, so nothing closes.
    static constexpr const char* kClosedViewName = "ReslutViewModle";
    static constexpr int kClearedDepth = 3000;

    explicit PastLevelView(engine::Ref<engine::GameObject> gameObject);

    void OnOpen();
    void OnClose();
    void Refresh();
    void OnDisplayGridFinished();

    engine::Ref<engine::GameObject> m_gameObject;
    engine::Ref<DisplayGrid> m_displayGrid;
    engine::Ref<ui::TweenScale> m_tweenScale;
    engine::Vector3 m_worldSizeMax{1, 1, 1};
    engine::Vector3 m_worldSizeEnlarge{2, 2, 2};

private:
    engine::Routine UnAlpha();
};

}  // namespace game
