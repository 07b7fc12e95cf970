/*
 * Supplies the module's registered name; its state lives in static members.
 */
#include "screens/store/BuyDiamondDataModule.h"

#include "persistence/DataNames.h"

namespace game {

std::string BuyDiamondDataModule::GetName() {
    return std::string(DataNames::BuyDiamondDataModule);
}

}  // namespace game
