#pragma once
// The testers' item switches: a scene component whose one-shot switches,
// flipped in the editor while the game runs, add or remove one of the item
// propID or print its count to the error log, without the shop. The count is
// changed in its stored form directly and no event is raised, so open
// screens show it only after their next refresh.

#include "framework/SingletonMono.h"

namespace game {

class QvProp : public SingletonMono<QvProp> {
public:
    // The count printed for an id that has no row in the item table.
    static constexpr int UnknownCount = 999;

    int propID = 1;
    // Cleared when acted on, in this order within a frame: add, remove, print.
    bool testAddProp = false;
    bool testSubProp = false;
    bool testShowProp = false;
    // Not read.
    bool _printMsg = false;

    void Update() override;

    // Adds delta to the stored count of propID, then prints the count. An id
    // without a row changes nothing; a stored text that does not read as a
    // number is logged and ends the step.
    void ChangeProp(int delta);
    // The stored count of propID, or UnknownCount for an id without a row
    // (also when its stored text does not read); written to the error log as
    // "道具<id>个数<count>".
    int getPropCount();
    // Writes the ball, revive and super-heart counts to the error log in one
    // line.
    void printMsg();
};

}  // namespace game
