// The built-in term, line and number tables. Rows are in table order (the
// first match wins, so the second "Upgrade" row is never returned). Rows with
// only an English text fall back to English in every language.

#include "config/Localizer.h"

namespace game {

using T = Localizer::Translatable;

// The texts of a row go by position: in the "Languages" row the second is the Spanish "Idioma" and
// the twelfth the Korean text. A translation left out in the middle would move the later ones into
// the wrong language, so a row here gives either its English text alone or all twelve.
const std::vector<T>& Localizer::terms() {
    // Built on the first call, and once only even when threads race for it. Where a text has the
    // mark {0}, its translations keep it wherever their word order needs it: "{0} balls left"
    // starts with it, the Russian text ends with it.
    static const std::vector<T> table = {
        {{"Languages", "Idioma", "语言", "語言", "言語", "Langues", "Sprachen", "Lingue", "Talen",
          "Выбор языка", "ﺔﻐﻠﻟﺍ", "언어들"}},
        {{"Language"}},
        {{"Settings"}},
        {{"Music On"}},
        {{"Music Off"}},
        {{"Sounds On"}},
        {{"Sounds Off"}},
        {{"Alerts On"}},
        {{"Alerts Off"}},
        {{"Upgrade", "Entendido", "好的", "好的", "分かりました", "D'accord", "OK", "Preso", "Gesnapt",
          "Хорошо", "حصلت عليه", "알겠습니다"}},
        {{"OK"}},
        {{"No thanks"}},
        {{"Not Ready"}},
        {{"Upgrade", "Actualizar", "升级", "升級", "アップデート", "Mise à jour", "Aktualisierung",
          "Aggiorna", "Upgrade", "Обновление", "ﺔﻴﻗﺮﺗ", "업그레이드"}},
        {{"Notifications"}},
        {{"Price"}},
        {{"Last"}},
        {{"Best"}},
        {{"Complete"}},
        {{"balls"}},
        {{"{0} balls left", "Quedan {0} bolas ", "还剩{0}个球", "還剩{0}個球", "残り{0}個",
          "{0} balles restantes", "noch {0} Bälle", "Rimangono {0} palle", "Nog {0} ballen",
          "Осталось шаров: {0}", "ﺕﺍﺮﻛ {0}ﻲﻗﺎﺑ", "남은 볼: {0} 개 "}},
        {{"{0} ball left"}},
        {{"out of balls"}},
        {{"get balls"}},
        {{"more"}},
        {{"Recharge in:"}},
        {{"minutes"}},
        {{"seconds"}},
        {{"Done"}},
        {{"Unlimited"}},
        {{"Get {0} free"}},
        {{"or"}},
        {{"Reading"}},
        {{"Loading"}},
        {{"Configuring"}},
        {{"Creating"}},
        {{"No Internet"}},
        {{"Purchase Failed"}},
        {{"Please try again"}},
        {{"Purchase cancelled"}},
        {{"Restore"}},
        {{"Restore Completed"}},
        {{"Restore Failed"}},
        {{"Restore attempt failed"}},
        {{"Paused", "Pausa", "暂停", "暫停", "一時停止", "Tenir", "Halten", "tenere", "Greep", "Пауза",
          "ﻒﻗﻮﺗ", "중지"}},
        {{"Tip"}},
        {{"Rate Game"}},
        {{"Having fun?"}},
        {{"Please rate the game and let us know."}},
        {{"Level Upgraded"}},
        {{"Everyplay"}},
        {{"."}},
        {{"Spooling"}},
        {{"Extending"}},
        {{"Grooving"}},
    };
    // The table is const and lives until the program exits, so the reference, and pointers to its
    // rows, stay good between calls.
    return table;
}

// The first row ends in a space because the lower-case rows after it read on from it, as in "You
// must be connected to the internet to make purchases". Trimming that space would run the words
// together.
const std::vector<T>& Localizer::lines() {
    static const std::vector<T> table = {
        {{"You must be connected to the internet to "}},
        {{"watch a video for free balls"}},
        {{"restore previous purchases"}},
        {{"access achievements"}},
        {{"make purchases"}},
        {{"rate game"}},
        {{"This will turn off ball recharge notification"}},
        {{"Use this to restore all previous purchases"}},
        {{"Pressing this button will record your next game for sharing online"}},
        {{"Sadly a video is not yet cached and ready for you - just a moment"}},
        {{"Would you like to upgrade to the full version for unlimited balls?"}},
        {{"Would you like to be automatically notified when your balls have recharged?"}},
        {{"Your balls have recharged and are ready to be used"}},
        {{"Turns off recharge notification"}},
        {{"The ball recharge notification has been enabled."}},
        {{"You must sign in to Game Center to access leaderboards."}},
        {{"You must sign in to Google Play Services to access leaderboards."}},
        {{"Slide THUMB below ball\nfor better control"}},
        {{"Slide finger below ball\nfor better control"}},
        {{"You have previously purchased Upgrade. Upgrade restored"}},
        {{"New levels: level 8 is here!"}},
    };
    return table;
}

// The numbers as decimal digits, n at index n - 1: "1" is row 0 and "20" is row 19, while 0 and 21
// have no row.
const std::vector<T>& Localizer::numbers() {
    // The lambda is called on the spot, which lets a loop fill a const static; its vector becomes
    // the table.
    static const std::vector<T> table = [] {
        std::vector<T> rows;
        for (int n = 1; n <= 20; ++n) rows.push_back({{std::to_string(n)}});
        return rows;
    }();
    return table;
}

}  // namespace game
