#pragma once
// The end games by game mode: Normal, IP (tie-in levels), SmallLvTower,
// SmallLv, Speed, FourTower and Smashed (the weekly competition).

#include "outcome/EndGameBase.h"

namespace game {

class NormalEndGame : public EndGameBase {
public:
    void EndGameFinsh() override;
    void EndGameUnFinsh() override;
};

class IPEndGame : public EndGameBase {
public:
    void EndGameFinsh() override;
    void EndGameUnFinsh() override;
    bool IsHalloWeenLv() const;
    void SetUnLockState() const;
    bool IsInIPResultViewModuleView() const;
};

// The finish of both small-level modes.
class SmallLvFinish : public EndGameBase {
public:
    void EndGameFinsh() override;
};

class SmallLvTowerEndGame : public SmallLvFinish {
public:
    void EndGameUnFinsh() override;
    bool IsInAllPass() const;
    bool IsInInfiniteColorBall() const;
    bool IsInHasColorBall() const;
    bool IsInLessTenAndSituArchiving(int progrss) const { return progrss > 9 && hasSituArchiving; }
    // The current small level's version, two digits.
    std::string GetSmallLvVersionNum() const;
};

class SmallLvEndGame : public SmallLvFinish {
public:
    void EndGameUnFinsh() override;
};

class SpeedEndGame : public EndGameBase {
public:
    void EndGameFinsh() override;
    void EndGameUnFinsh() override;
    bool IsInSpeedModeTipsView() const;
    bool IsInArchivingBySpeed() const { return CheckpointContinueAllowed(); }
};

class ClimbingFourEndGame : public EndGameBase {
public:
    void EndGameFinsh() override;
    void EndGameUnFinsh() override;
};

class WeekCompetitionEndGame : public EndGameBase {
public:
    void EndGameFinsh() override;
    void EndGameUnFinsh() override;
};

}  // namespace game
