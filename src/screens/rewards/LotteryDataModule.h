#pragma once
// The prize-wheel page's data (registered as "LotteryDataModule"): the
// records the page is opened with and asks for (every item's count, every
// menu level's lock state), their JSON forms, and what the page sends back
// (items won, lock states to set). It keeps no state and hears no event.
//
// JSON keys are the records' field names in field order, written compact.
// A text that does not parse as its record is logged with the whole text
// after the record's tag ("JsonToPropNumberData--->" ...) and gives none, so
// nothing of that message is applied.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen_registry/DataModule.h"

namespace game {

class LotteryDataModule : public DataModule {
public:
    struct PropNumberNodeData {
        int id = 0;
        int count = 0;  // sent: the current count; received: the amount to add
    };
    struct PropNumberData {
        std::vector<PropNumberNodeData> propDatas;
        int scene = 0;  // 0 from the game; from the page the prize scene, only logged
    };
    struct LevelNodeData {
        int levelNumber = 0;
        int lockedState = 0;  // a shared::UnlockDataModule::eLockState value
    };
    struct LevelData {
        std::vector<LevelNodeData> levelDatas;
        int scene = 0;
    };
    struct LotteryUploadData {
        PropNumberData propNumberData;
        LevelData levelData;
        int showType = 0;  // LogoView.LotteryH5ShowType: 1 home page ... 5 role showcase
    };

    std::string GetName() override { return "LotteryDataModule"; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    LotteryUploadData GetLotteryUploadData(int showType) const;
    PropNumberData GetPropNumberData() const;
    // Every row of the item table in table order, zero counts included.
    std::vector<PropNumberNodeData> GetAllPropNumbers() const;
    LevelData GetLevelData() const;
    // Every world node of the menu in list order with its lock state.
    std::vector<LevelNodeData> GetAllLevelNodeDatas() const;

    static std::string PropNumberDataToJson(const PropNumberData& data);
    static std::string LevelDataToJson(const LevelData& data);
    static std::string LotteryUploadDataToJson(const LotteryUploadData& data);
    static std::optional<PropNumberData> JsonToPropNumberData(std::string_view json);
    static std::optional<LevelData> JsonToLevelData(std::string_view json);
    static std::optional<LotteryUploadData> JsonToLotteryUploadData(std::string_view json);

    // Each item won, in order, through NativeUtils::sendPrize("scene|id|count").
    void SetAddPropNumberData(const std::optional<PropNumberData>& data) const;
    // Each lock state, in order; a value outside the lock states is logged
    // and skipped.
    void SetLevelData(const std::optional<LevelData>& data) const;
};

}  // namespace game
