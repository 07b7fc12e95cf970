#pragma once
// The level information screen's fragment count "held/needed". On the
// screen's root: from the frame after the root is made it counts the held
// fragments up to the current total over mAnimTime seconds, from the total
// less the fragments just granted when the screen was opened right after a
// grant (LevelInformationDataModule.openByReceivedUI, which it clears), else
// from the total itself. RefeshProgress counts on from the shown value to a
// new total; a lower total leaves the count where it is.

#include "engine/core/Behaviour.h"
#include "engine/ui/Label.h"

namespace game {

class LevelInformationFlowMono : public engine::Behaviour {
public:
    float mAnimTime = 2;
    engine::Ref<ui::Label> labelNum;

    void Start() override;
    void Update() override;
    void RefeshProgress();

    int ShownNum() const { return mCurrentNum; }

private:
    void WriteLabel(int num);

    int mStartNum = 0;
    int mCurrentNum = 0;
    int mTargetNum = 0;
    float mTime = 0;
};

}  // namespace game
