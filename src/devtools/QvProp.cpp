/*
 * Turns the one-shot switches into an edit or a print of one item's stored count. Update polls the
 * switches and calls ChangeProp or getPropCount. Both find the row by propID and read the
 * encrypted text under its key through ReadStored; ChangeProp then saves the new number through
 * EncodeConfig.
 */
#include "devtools/QvProp.h"

#include <optional>
#include <string>

#include "config/LocalModelManager.h"
#include "devtools/Install.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/QvDebug.h"
#include "persistence/EncodeConfig.h"
#include "state/PropUtil.h"

ENGINE_COMPONENT(game::QvProp, "QvProp") {
    type.Field("propID", &game::QvProp::propID);
    type.Field("testAddProp", &game::QvProp::testAddProp);
    type.Field("testSubProp", &game::QvProp::testSubProp);
    type.Field("testShowProp", &game::QvProp::testShowProp);
    type.Field("_printMsg", &game::QvProp::_printMsg);
}

namespace game {

namespace {

// The stored count under the row's key as the inventory keeps it; none, with
// an error, when the stored text does not read as a number.
std::optional<int> ReadStored(const Prop_prop& row) {
    const std::string plain = QvDebug::StringDecryptByDES(engine::PlayerPrefs::GetString(row.key));
    auto count = engine::text::ParseInt(plain);
    if (!count)
        engine::Log::Error("QvProp: the stored count of item " + std::to_string(row.id) + " is unreadable");
    return count;
}

}  // namespace

void QvProp::Update() {
    if (testAddProp) {
        // Cleared before the work, so that one flip gives one step and not one per frame. With add
        // and remove both set, a count of 5 goes to 6 and back to 5 within the frame.
        testAddProp = false;
        ChangeProp(1);
    }
    if (testSubProp) {
        testSubProp = false;
        ChangeProp(-1);
    }
    if (testShowProp) {
        testShowProp = false;
        getPropCount();
    }
}

void QvProp::ChangeProp(int delta) {
    if (const Prop_prop* row = PropUtil::getItem(propID)) {
        const auto count = ReadStored(*row);
        // Leaves before the write, so a text that cannot be read is not overwritten by a number
        // made up from it.
        if (!count) return;
        EncodeConfig::setConfig(row->key, std::to_string(*count + delta));
    }
    // Reads the count back from the store instead of reusing the sum, so the log shows what was
    // kept.
    getPropCount();
}

int QvProp::getPropCount() {
    int count = UnknownCount;
    if (const Prop_prop* row = PropUtil::getItem(propID)) count = ReadStored(*row).value_or(UnknownCount);
    engine::Log::Error("道具" + std::to_string(propID) + "个数" + std::to_string(count));
    return count;
}

void QvProp::printMsg() {
    engine::Log::Error("小球个数" + std::to_string(PropUtil::Get_Ball()) + "复活次数" +
                       std::to_string(PropUtil::Get_Fuhuo()) + "爱心次数" +
                       std::to_string(PropUtil::Super_Heart()));
}

void detail::LinkQvProp() {}

}  // namespace game
