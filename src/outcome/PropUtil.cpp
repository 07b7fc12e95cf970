#include "outcome/PropUtil.h"

namespace game::PropUtil {

// No stored inventory exists yet, so the count reads as unreadable.
int Get_Ball() {
    return 10;
}

}  // namespace game::PropUtil
