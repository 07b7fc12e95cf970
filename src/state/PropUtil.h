#pragma once
// The player's item inventory: one count for every row of the item table,
// stored as its decimal text DES-enciphered under the row's `key` (the form
// EncodeConfig::setConfig writes), the owned flag of every role (ids 100 to
// 999) and the climbing-tower health. There is no cache: every read deciphers
// the stored text, every write stores at once.
//
// The first use in a process seeds every row not seeded yet (its marker, the
// int 1 under the row's `back_up_key`, is missing) with its starting count;
// counts kept by an older form of the game ("LVS", "PROP_SHIELD",
// "PROP_LEVITATE") carry over.
//
// As a scene component its only duty is to seed when it is enabled; every
// read and grant seeds too, so the start-up order does not matter.
//
// A stored count that cannot be read (missing, not Base64, not of the
// cipher, not a number) reads as 10 lives, 3 shields, 4 levitates and 0 of
// any other item; addProp counts it as 0. Most changes raise event 19
// (CC_PROP_REFRESH) with the item id; the exceptions say so.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class Prop_prop;

class PropUtil : public engine::Behaviour {
public:
    void OnEnable() override { TryInitialize(); }

    static constexpr int ID_BALL = 1;
    static constexpr int ID_INFINITE = 2;
    static constexpr int ID_SHIELD = 3;
    static constexpr int ID_KEY = 4;
    static constexpr int ID_FUHUO = 5;
    static constexpr int ID_SUPER_HEART = 6;
    static constexpr int ID_UNLOCK_WYSTRA_BY_QUENNARD = 7;
    static constexpr int ID_UNLIMITED_REVIVE_FOR_TWO_HOURS = 8;
    static constexpr int ID_UNLIMITED_REVIVE_FOR_24_HOURS = 9;
    static constexpr int ID_UNLIMITED_BALL_FOR_24_HOURS = 10;
    static constexpr int ID_REVIVE_PRIVILEGE_FOR_14_DAYS = 11;
    static constexpr int ID_DIAMOND = 12;
    static constexpr int ID_PLAYBOOK = 13;
    static constexpr int ID_INFINITE_CAIBALL = 14;
    static constexpr int ID_PLAY_COLORBALL = 15;
    static constexpr int ID_LEVITATE = 16;
    static constexpr int ID_FRAGMENT = 1000;
    static constexpr int ID_COLLECT_FRAGMENT = 1013;
    static constexpr int ID_ROLE_FRAG = 1014;
    static constexpr int ID_LEVEL_FRAG = 1015;
    static constexpr int ID_SHIELDBALL = 101;
    static constexpr int ID_BASKETBALL = 102;
    static constexpr int ID_MUMMYBALL = 103;
    static constexpr int ID_EYEBALL = 104;
    static constexpr int ID_MechanicsBALL = 105;
    static constexpr int ID_SnowBall = 106;
    static constexpr int ID_SoundBall = 107;
    static constexpr int ID_FloatBall = 108;
    static constexpr int ID_WystraBall = 111;
    static constexpr int ID_NanguaBall = 112;
    static constexpr int ID_WYSTRA_REMIX = 2001;
    static constexpr int ID_BRENMOOR = 2002;
    static constexpr int ID_BRENMOOR_REMIX = 2003;
    static constexpr int ID_HAPPY_BIRTHDAY = 2004;
    static constexpr int ID_DRUSK = 2006;

    // The climbing-tower health: no row in the item table, never seeded.
    static inline const std::string healthKey = "key_ov_health";
    static inline bool m_Is_Init = false;

    // Seeds the inventory once per process.
    static void TryInitialize();
    // The item table row of an id, or none.
    static const Prop_prop* getItem(int id);
    // Roles: 1 when owned; id 2: 1 while premium is held; any other id its
    // stored count, 0 when unreadable or the id has no row.
    static int getPropCount(int id);

    // ---- Typed reads: each seeds first.
    static int Get_Ball();
    static int Get_Shield();
    static int Get_Levitate();
    static int Get_YaoShi();
    static int Get_Fuhuo();
    static int Get_Diamond();
    static int Get_Fragment();
    static int Get_Collect_Fragment();
    static int Unlimited_Revive();
    static int Unlimited_Revive_24h();
    static int Unlimited_Ball_24h();
    static int Super_Heart();
    static int Role_Fragment();
    static int Level_Fragment();
    static int Revive_Privilege();
    static int Infinite_Caiball();

    // ---- Setters that store and raise event 19 with their id. They seed
    // first, like the reads; an id without a row is logged and left alone.
    // Ignored altogether while premium is held.
    static void Set_Ball(int ballNum);
    static void Set_Shield(int shields);
    static void Set_Levitate(int levitate);
    // Reports the attribution event "af_get_key" first.
    static void Set_YaoShi(int yaoshi);
    static void Set_Fuhuo(int fuhuo);
    static void Set_Diamond(int diamond);
    static void Set_Fragment(int count);
    // At most the tower's colour-ball cap.
    static void Set_Play_Color_Ball(int ballnum);
    // These only ever clear their item: they store 0 whatever they are given.
    static void SetUnlimited_Revive(int value);
    static void SetUnlimited_Revive_24h(int value);
    static void SetUnlimited_Ball_24h(int value);

    // ---- Setters without an event: they seed first.
    static void SetSuper_Heart(int value);
    static void SetRole_Fragment(int value);
    static void SetLevel_Fragment(int value);
    static void SetRevive_Privilege(int value);
    static void SetInfinite_Caiball(int value);

    // The stored health, 0 when unreadable. Setting it below 1 also stores
    // the time it comes back (now plus one hour, plain, under
    // KEY_RESTORE_HEALTH_TIME); either way event 80 follows.
    static int health();
    static void Sethealth(int value);

    // Whether the role's stored value deciphers to the owned marker.
    static bool HasBall(int ID);
    // Marks the role owned, reports it to analytics and raises event 19.
    static void AddBall(int ID);

    // Grants (or, with a negative count, spends) items: item 10 gives one
    // life when out of lives (event 11), item 2 is premium (event 13), roles
    // are marked owned, any other row adds to its stored count.
    static void addProp(int Prize_ID, int Prize_Count);

    // Set all at once by InstallServicesMonetisation() (services/monetisation/Install.h); until then each is
    // empty and its wrapper gives the default its comment names.
    struct Answers {
        // Sends one analytics row (table, "key=value&..." row, force). The
        // analytics library answers once installed; until then rows are dropped.
        std::function<void(std::string_view, std::string_view, bool)> ReportTabrelHandler;
    };
    static inline Answers answers;

    // Forgets the seeding, as in a fresh process.
    static void ResetForTests();

private:
    // The marker word of an owned role: ten lower-case letters.
    static constexpr std::string_view HAS_BALL = "ballunlock";
};

// The item counts the lottery page exchanges as JSON: {"propDatas":
// [{"id":..,"count":..}, ...], "scene": ..}.
struct PropNumberNodeData {
    int id = 0;
    int count = 0;
    PropNumberNodeData() = default;
    PropNumberNodeData(int id_, int count_) : id(id_), count(count_) {}
    bool operator==(const PropNumberNodeData&) const = default;
};

struct PropNumberData {
    std::vector<PropNumberNodeData> propDatas;
    int scene = 0;

    std::string ToJson() const;
    // None (logged) for a text that is not such an object.
    static std::optional<PropNumberData> FromJson(std::string_view json);
};

}  // namespace game
