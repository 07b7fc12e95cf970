#pragma once
// The Android side's answers that the framework layer needs: whether this
// device may show the developer node. The answer is asked once per process.

namespace game {

class QvAndroid {
public:
    // -1 not asked yet, 0 no, 1 yes.
    static inline int isShowQvNodeSta = -1;

    static bool isShowQvNode();
};

}  // namespace game
