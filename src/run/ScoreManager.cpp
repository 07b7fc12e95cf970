/*
 * Keeps a run's score, vita and lives, and writes the currency and highscore through to a secured
 * store. Initialize comes first in a run, because it loads the lasting values that later
 * comparisons rely on. Points given to AddScore flow into both SetScore and AddCurrency, while
 * AddVita and TakeLife go through SetVita, which derives the lives and refreshes the display.
 */
#include "run/ScoreManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "framework/QvLog.h"
#include "numeric/MathUtilsRounding.h"
#include "persistence/PersistantSecured.h"
#include "state/GameHudShared.h"

namespace game {

namespace {
struct StoredValues {
    PersistantSecured::Int storedCurrency{"SFX_VOL", "Currency", "ScoreManager", 0};
    PersistantSecured::Int storedHighscore{"MUS_VOL", "Highscore", "ScoreManager", 0};
};
std::unique_ptr<StoredValues> stored;
StoredValues& Stored() {
    if (!stored) stored = std::make_unique<StoredValues>();
    return *stored;
}

// Sums of two ints held at the int range rather than wrapping (or being
// undefined) past it.
int SaturatedSum(int a, int b) {
    // A double holds the sum of two 32-bit ints exactly, so only the conversion back has to limit
    // it.
    return engine::SaturateToInt(static_cast<double>(a) + static_cast<double>(b));
}
}  // namespace

void ScoreManager::Initialize() {
    Score = 0;
    scoreFractions = 0;
    Vita = 0;
    Lives = 0;
    LivesUsed = 0;
    // Their whole twins too: they would otherwise show the last run's values
    // until the first gem.
    VitaAsInt = 0;
    LivesAsInt = 0;
    LivesUsedAsInt = 0;
    // Assigned directly instead of through the setters, so loading writes nothing back to the
    // store.
    Currency = Stored().storedCurrency.Get();
    Highscore = Stored().storedHighscore.Get();
    HighscoreThisGame = false;
    DisplayOnScreen();
}

void ScoreManager::SetVita(float amount) {
    Vita = amount;
    // At 7 vita Lives is 1.4 and its whole twin 1.
    Lives = Vita / static_cast<float>(vitaForLife);
    if (QvLog::LOG_SCORE) engine::Log::Error("设置分数SetVita " + engine::text::FormatFloat(amount));
    VitaAsInt = MathUtils::Floored(Vita);
    LivesAsInt = MathUtils::Floored(Lives);
    DisplayOnScreen();
}

// Costs 5 vita: 7 becomes 2, which is 0.4 lives. Nothing here stops vita from going negative, so a
// caller has to test HasLife first.
void ScoreManager::TakeLife() {
    SetVita(Vita - static_cast<float>(vitaForLife));
    LivesUsed += 1;
    LivesUsedAsInt = SaturatedSum(LivesUsedAsInt, 1);
}

void ScoreManager::AddScore(int amount) {
    SetScore(SaturatedSum(Score, amount));
    AddCurrency(amount);
}

void ScoreManager::AddScore(float amount) {
    scoreFractions += amount;
    // Three calls with 0.4 bring the pending sum to about 1.2: one point is paid out and about 0.2
    // waits.
    if (scoreFractions >= 1) {
        const int whole = MathUtils::Floored(scoreFractions);
        AddScore(whole);
        scoreFractions -= static_cast<float>(whole);
    }
}

void ScoreManager::SetScore(int value) {
    Score = value;
    ScoreAsString = std::to_string(value);
    // Strict, so equalling the highscore does not count as a new one. If Initialize had not loaded
    // Highscore, any positive score would beat its initial 0 and overwrite the stored value.
    if (Highscore < value) {
        SetHighscore(value);
        HighscoreThisGame = true;
    }
    DisplayOnScreen();
}

void ScoreManager::SetScore(float value) {
    SetScore(engine::SaturateToInt(value));
}

void ScoreManager::SetHighscore(int value) {
    Highscore = value;
    HighscoreAsString = std::to_string(value);
    Stored().storedHighscore.Set(value);
}

void ScoreManager::AddCurrency(int amount) {
    SetCurrency(SaturatedSum(Stored().storedCurrency.Get(), amount));
}

void ScoreManager::TakeCurrency(int amount) {
    // Subtracted as double, where int operands cannot overflow. Taking 10 from 3 gives -7, which
    // is stored as 0.
    const int left = engine::SaturateToInt(static_cast<double>(Stored().storedCurrency.Get()) - amount);
    SetCurrency(left < 0 ? 0 : left);
}

void ScoreManager::SetCurrency(int value) {
    Currency = value;
    CurrencyAsString = std::to_string(value);
    Stored().storedCurrency.Set(value);
}

void ScoreManager::SetCurrency(float value) {
    SetCurrency(engine::SaturateToInt(value));
}

void ScoreManager::DisplayOnScreen() {
    shared::GameHud::SetSaves(LivesAsInt, Lives);
}

void ScoreManager::ResetForTests() {
    // The next use builds both stored values anew; the public counters keep theirs until
    // Initialize.
    stored.reset();
    scoreFractions = 0;
}

}  // namespace game
