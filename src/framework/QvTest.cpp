#include "framework/QvTest.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "framework/StringBuffer.h"

ENGINE_COMPONENT(game::QvTest, "QvTest") {
    type.Field("FIX_NEW_LEVEL_IMG", &game::QvTest::FIX_NEW_LEVEL_IMG);
    type.Field("visualType", &game::QvTest::visualType);
    type.Field("runTestPrefabNameLogic", &game::QvTest::runTestPrefabNameLogic);
    type.Field("test_prefab_name", &game::QvTest::test_prefab_name);
    type.Field("buffTime", &game::QvTest::buffTime);
    type.Field("useIOSTime", &game::QvTest::useIOSTime);
    type.Field("runTestReturn", &game::QvTest::runTestReturn);
    type.Field("SHOW_DAILY", &game::QvTest::SHOW_DAILY);
    type.Field("showBeanMsg", &game::QvTest::showBeanMsg);
    type.Field("setPrefabPaths", &game::QvTest::setPrefabPaths);
    type.Field("noDie", &game::QvTest::noDie);
}

namespace game {

void QvTest::Start() {
    engine::Log::Developer(engine::LogSeverity::Error, "测试" + StringBuffer::GetColorStringOfRed("红色") +
                                                           StringBuffer::GetColorStringOfYellow("黄色") +
                                                           StringBuffer::GetColorStringOfGreen("绿色"));
}

bool QvTest::TestReturn(bool yn) const {
    if (!yn || !runTestReturn) return false;
    engine::Log::Error(StringBuffer::GetColorStringOfRed("退出 (测试状态)"));
    return true;
}

}  // namespace game
