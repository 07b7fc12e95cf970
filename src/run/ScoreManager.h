#pragma once
// The counters of one run and two lasting values. A run's vita grows by one
// per gem and buys a life at every five; its score takes whole points, or
// fractions that turn into points once they add up to one. The currency and
// the highscore survive restarts as integrity-guarded stored ints: the store
// keys "SFX_VOL" and "MUS_VOL" hold them (not sound settings, despite the
// names). All state is class-wide; the run-level values live from one
// Initialize to the next.
//
// The fields are plain so that writing one sets only that field; the Set
// operations also derive the other values, store and display.

#include <string>

namespace game {

class ScoreManager {
public:
    static constexpr int vitaForLife = 5;

    static inline int Score = 0;
    static inline int Highscore = 0;
    static inline int Currency = 0;
    static inline float Vita = 0;
    static inline float Lives = 0;
    static inline float LivesUsed = 0;
    static inline int VitaAsInt = 0;
    static inline int LivesAsInt = 0;
    static inline int LivesUsedAsInt = 0;
    static inline std::string ScoreAsString;
    static inline std::string HighscoreAsString;
    static inline std::string CurrencyAsString;
    static inline bool HighscoreThisGame = false;

    // The start of a run: run values back to 0, the lasting ones loaded.
    static void Initialize();

    static void AddVita(int amount) { SetVita(Vita + static_cast<float>(amount)); }
    static void AddVita(float amount) { SetVita(Vita + amount); }
    static void SetVita(int amount) { SetVita(static_cast<float>(amount)); }
    static void SetVita(float amount);
    // Strictly more than one life: five gems are not yet enough.
    static bool HasLife() { return Lives > 1; }
    static void TakeLife();

    static void AddScore() { AddScore(1); }
    // Adds to the run's score and as much to the lasting currency.
    static void AddScore(int amount);
    // Fractions below one stay pending across calls until Initialize.
    static void AddScore(float amount);
    static void SetScore(int value);
    // Truncates toward zero.
    static void SetScore(float value);
    static void SetHighscore(int value);

    static void AddCurrency() { AddCurrency(1); }
    // Currency arithmetic starts from the stored value, not from Currency.
    static void AddCurrency(int amount);
    // Never below 0.
    static void TakeCurrency(int amount);
    static void SetCurrency(int value);
    static void SetCurrency(float value);

    static void DisplayOnScreen();

    // Forgets the loaded stored values, as in a fresh process.
    static void ResetForTests();

private:
    static inline float scoreFractions = 0;
};

}  // namespace game
