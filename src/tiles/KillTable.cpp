// The rows of the kill test and their index by danger type.

#include "tiles/KillTable.h"

#include <array>
#include <stdexcept>

#include "state/BallShared.h"
#include "tiles/Tile.h"

namespace game::KillTable {

namespace {
using D = TileTypes::DangerType;
using Colour = shared::Ball::ColorState;
using Role = shared::Ball::RoleState;

// A row has one float for its value, shared by heights, colours and shapes, so a colour is stored
// as its enumerator's number. Small whole numbers convert to float exactly, so an equality test on
// them loses nothing.
constexpr float Value(Colour colour) {
    return static_cast<float>(colour);
}
// The same conversion for shapes. Only the row's kind tells whether its number is a colour, a
// shape or a height, so kind and value have to be changed together.
constexpr float Value(Role role) {
    return static_cast<float>(role);
}

// A kind that compares with a value takes one row per type or value, so TooLow, NotColour and
// NotRole recur; the other kinds carry 0. Row order does not affect the result, because BuildIndex
// records each row's position, but that position is kept in a uint8_t, which limits the table to
// 256 rows. Neighbouring string literals are joined with nothing between them, so each line of a
// list but its last has to end in a comma and a space.
constexpr Row kRows[] = {
    {Kind::Always, 0,
     "31-32, 36-43, 57-58, 71, 85-86, 93-95, 99-100, 103, 107, 111, 113, 130-131, 134, 138-140, 153, "
     "158, 162-163, 171, 175-176, 182-184, 186, 190-191, 193-195, 197, 199, 203, 205, 216, 218, "
     "223-224, 229-230, 244-245, 247, 258-259, 262, 275, 289-293, 312-313, 317-319, 325-326, 329, "
     "346, 350, 354-356, 359-362, 376, 378-381, 391-399, 403, 419, 428, 452, 480, 486, 490-491, 495, "
     "501-502, 508, 517, 522, 529-530, 538-539, 562-563, 572-573, 599-600, 611, 614, 622, 630, "
     "654-655, 660, 667-668, 673, 678-679, 688, 690, 692, 696-697, 705, 710-711, 715-716, 745, "
     "755-756, 762-763, 819, 845-846"},
    {Kind::Grounded, 0,
     "3-4, 9, 11, 14, 24-29, 33-35, 44, 46-50, 54, 56, 59, 63, 65-68, 70, 72-82, 90, 98, 101-102, "
     "104, 106, 108-110, 114-118, 133, 147-151, 154, 159-160, 164-165, 178, 181, 187, 198, 201, "
     "210-212, 214, 226, 228, 231, 233, 240, 246, 249-256, 261, 263, 266-267, 273, 276-277, 279-280, "
     "282, 286, 288, 306-307, 309-311, 327-328, 331, 336, 345, 348, 351-353, 357-358, 363-366, 373, "
     "382-384, 388-390, 400-402, 418, 424, 426, 466-467, 469-472, 474-478, 481-485, 487-489, "
     "492-493, 496, 498, 504-505, 507, 512-514, 518-521, 523-525, 528, 532-534, 536-537, 552-553, "
     "555-561, 564-569, 571, 575-578, 595-596, 598, 601-603, 612-613, 615-616, 618, 621, 623-624, "
     "628-629, 651-653, 656-659, 661, 664-666, 669-671, 675-677, 680-682, 686-687, 689, 694-695, "
     "698-703, 706, 708-709, 717, 720, 722-723, 726-730, 741, 744, 749-754, 757-761, 764-765, "
     "767-770, 772-774, 776, 779-780, 785-792, 794-798, 803, 806-811, 814-817, 820, 822-828, "
     "833-835, 837-844, 847-848"},
    {Kind::Airborne, 0,
     "128, 173, 177, 192, 196, 202, 215, 225, 227, 236, 243, 260, 287, 320, 330, 347, 349, 372, "
     "374-375, 417, 422-423, 425, 427, 473, 494, 497, 503, 506, 509, 511, 531, 535, 551, 554, 570, "
     "597, 617, 633, 650, 662-663, 672, 674, 691, 704, 707, 712, 725, 731-735, 742-743, 746, 748, "
     "766, 771, 775, 777-778, 793, 799-800, 812, 818, 821, 832, 836, 849, 852"},
    {Kind::Never, 0,
     "45, 52-53, 55, 60-62, 64, 83-84, 87-89, 91-92, 96-97, 112, 119-123, 129, 135-137, 142-146, "
     "152, 157, 161, 166-169, 172, 174, 179, 185, 188-189, 200, 204, 207-209, 213, 217, 219-222, "
     "232, 234-235, 237-239, 241, 248, 257, 264-265, 274, 278, 281, 283-285, 294-305, 308, 314-316, "
     "321-324, 332-333, 337-344, 367-371, 377, 385-387, 404-411, 420-421, 429, 446, 451, 456, 468, "
     "499-500, 510, 516, 526-527, 540-541, 543, 546, 549, 574, 579, 583-594, 604-607, 619-620, "
     "625-627, 631-632, 634-639, 649, 683-685, 693, 713-714, 718-719, 721, 724, 747, 781-784, "
     "801-802, 804-805, 813, 829-831, 850-851"},
    {Kind::FallThrough, 0, "180, 268-272, 334-335, 542, 544-545, 547-548, 550, 640-645"},
    {Kind::FloaterAirFallGround, 0, "51"},
    {Kind::SecondNotJumpToDeath, 0, "2, 413-416, 432-433, 438, 440-443, 450, 454, 459-462"},
    {Kind::SecondJumpToDeath, 0, "436, 444, 455, 457-458, 463"},
    {Kind::SecondRollOnDeath, 0, "412, 430-431, 434-435, 437, 439, 445, 447-449, 453, 464-465"},
    {Kind::SecondDestroyable, 0, "132"},
    {Kind::SecondRoller, 0, "13"},
    {Kind::Margin, 0, "0-1, 10, 12"},
    {Kind::Pillar, 0, "19-23, 69"},
    {Kind::Crusher, 0, "7-8"},
    {Kind::Floater, 0, "5-6"},
    {Kind::TallObject, 0, "15-18, 30, 141, 155-156"},
    {Kind::Destroyable, 0, "124-127"},
    {Kind::ChristmasManRoller, 0, "105"},
    {Kind::Bridge, 0, "170"},
    {Kind::BridgeEdge, 0, "515"},
    {Kind::ShootWall, 0, "206"},
    {Kind::ShootDoor, 0, "242"},
    {Kind::ShootTarget, 0, "479"},
    {Kind::TooLow, -1.3f, "580"},
    {Kind::TooLow, -2.0f, "581"},
    {Kind::TooLow, -2.4f, "582"},
    {Kind::TooLow, -Tile::Up01, "646"},
    {Kind::TooLow, -Tile::UP02, "647"},
    {Kind::TooLow, -Tile::UP03, "648"},
    {Kind::NotColour, Value(Colour::Red), "608"},
    {Kind::NotColour, Value(Colour::Blue), "609"},
    {Kind::NotColour, Value(Colour::Yellow), "610"},
    {Kind::NotRole, Value(Role::Square), "736"},
    {Kind::NotRole, Value(Role::Triangle), "737"},
    {Kind::NotRole, Value(Role::Pentagon), "738"},
    {Kind::NotRole, Value(Role::Pentagon), "739"},
    {Kind::NotRole, Value(Role::Triangle), "740"},
};

// A few of the numbers above, by name.
static_assert(static_cast<int>(D::Roller) == 13 && static_cast<int>(D::EnemyDestroy3) == 132);
// 180 and 645 are the first and last numbers of the FallThrough row. The lists hold bare numbers,
// so an enumerator inserted further up would move types into other rows; a pinned number that
// shifts stops the build instead.
static_assert(static_cast<int>(D::EnemyLv25CubeDie) == 180 &&
              static_cast<int>(D::Enemy_896_Level75_Rup2) == 645);
static_assert(static_cast<int>(D::EnemyFloaterAirFallGround) == 51);
static_assert(static_cast<int>(D::EnemyLv25Brigde) == 170 &&
              static_cast<int>(D::Enemy_759_Level63_qiukuang_edge) == 515);
// The first and last types of the TooLow rows, where each height belongs to one particular type.
static_assert(static_cast<int>(D::JumpTile_02) == 580 && static_cast<int>(D::Level75_up2t) == 648);
static_assert(static_cast<int>(D::Enemy_859_Level73_Red) == 608 &&
              static_cast<int>(D::Enemy_997_Level83_5) == 740);
// Numbering starts at 0, so the first type without a row has the number kTypesWithRow itself. A
// type added before it fails here until the count is raised, and BuildIndex then demands a row for
// it.
static_assert(static_cast<int>(D::DT_Mechanism_1112_Level93_TEST) == kTypesWithRow);

// Reads digits from `at` and leaves `at` on the first character after them: "31-32" returns 31
// with `at` on the '-'.
constexpr int ParseInt(std::string_view text, size_t& at) {
    // At least one digit is required, so a space, a sign or the end of the text is refused rather
    // than read as 0. Reaching a throw during compile-time evaluation is a build error.
    if (at >= text.size() || text[at] < '0' || text[at] > '9')
        throw std::logic_error("kill table: a number expected");
    int value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') value = value * 10 + (text[at++] - '0');
    return value;
}

// For every danger type the index of its row; a type listed twice, a value
// past the table or a type left out stops the build.
constexpr std::array<uint8_t, kTypesWithRow> BuildIndex() {
    std::array<uint8_t, kTypesWithRow> index{};
    // Entries of `index` start at 0, which is also the Always row, so `index` alone cannot show
    // whether a type was listed.
    std::array<bool, kTypesWithRow> listed{};
    for (size_t row = 0; row < std::size(kRows); ++row) {
        const std::string_view text = kRows[row].types;
        size_t at = 0;
        while (at < text.size()) {
            // The Floater list "5-6" gives first 5 and last 6, and both entries get row 14. A
            // single number such as "51" leaves last equal to first.
            const int first = ParseInt(text, at);
            int last = first;
            if (at < text.size() && text[at] == '-') last = ParseInt(text, ++at);
            // Tested before the loop, so that neither array is addressed past its end. ParseInt
            // accepts no sign, so first cannot be negative.
            if (first > last || last >= kTypesWithRow)
                throw std::logic_error("kill table: a range outside 0 to 852");
            for (int type = first; type <= last; ++type) {
                // This also catches an overlap inside one row, such as "3-5, 4".
                if (listed[type]) throw std::logic_error("kill table: a danger type listed twice");
                listed[type] = true;
                index[type] = static_cast<uint8_t>(row);
            }
            if (at < text.size()) {
                // A separator lost where two literals meet fuses their numbers, "153" and "158"
                // into 153158, and the range test above refuses that.
                if (text.substr(at, 2) != ", ") throw std::logic_error("kill table: \", \" expected");
                at += 2;
            }
        }
    }
    for (bool isListed : listed)
        if (!isListed) throw std::logic_error("kill table: a danger type without a row");
    return index;
}

// Being constexpr, the index is built by the compiler, so the lookup needs no start-up work and
// cannot be used before it is filled.
constexpr auto kIndex = BuildIndex();
}  // namespace

std::span<const Row> Rows() {
    return kRows;
}

const Row* RowOf(TileTypes::DangerType type) {
    // The unsigned cast would turn a negative number into a very large one, so the one comparison
    // below covers both ends.
    const auto value = static_cast<size_t>(type);
    if (value >= kIndex.size()) return nullptr;
    return &kRows[kIndex[value]];
}

}  // namespace game::KillTable
