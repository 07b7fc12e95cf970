#pragma once
// What a screen or data module implements to receive the outcome of the
// rewarded videos it asks for. The advert facade finds it by the name it is
// registered under (ViewModuleManager or DataModuleManager), open or not, so
// this library never names the class. A receiver that has no failure or image
// handler keeps the empty defaults.

namespace game {

class IAdsReceiver {
public:
    virtual ~IAdsReceiver() = default;
    // The video of the scene was watched to the end: pay its reward.
    virtual void Ads_Call_Success(int scene) = 0;
    // The video of the scene failed or was left early.
    virtual void Ads_Call_Failure(int /*scene*/) {}
    // An image advert of the scene was shown.
    virtual void Image_Call_Success(int /*scene*/) {}
};

}  // namespace game
