// Stored values from arbitrary store entries, as a damaged or edited store
// hands them to the game: the input is a list of entries (a kind byte, a key
// byte, a length byte and that many bytes of value) written to an empty
// store; then the persisted values, lists, dictionaries, guarded values and
// enciphered settings of those keys are read and changed. Every read gives a
// value (a reset one for damage), never a crash or an allocation sized by a
// stored length.

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "FuzzInput.h"
#include "engine/io/PlayerPrefs.h"
#include "persistence/EncodeConfig.h"
#include "persistence/Persistant.h"
#include "persistence/PersistantCollection.h"
#include "persistence/PersistantDict.h"
#include "persistence/PersistantSecured.h"
#include "persistence/PlayerPrefences.h"
#include "persistence/RunningValue.h"

namespace {

// The keys the values below read: a value, its integrity text, a list's
// length and elements, a dictionary's two lists, an enciphered setting.
const char* const kKeys[] = {"G",          "SGK",        "F",     "SFK",      "L",        "L[0]",
                             "L[1]",       "L[2]",       "DKeys", "DKeys[0]", "DKeys[1]", "DValues",
                             "DValues[0]", "DValues[1]", "R",     "S",        "E",        "N"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    game::PlayerPrefences::m_Is_Enable = true;
    engine::PlayerPrefs::DeleteAll();
    for (size_t at = 0; at + 3 <= size;) {
        const uint8_t kind = data[at], key = data[at + 1], length = data[at + 2];
        at += 3;
        const size_t taken = std::min<size_t>(length, size - at);
        const std::string value(reinterpret_cast<const char*>(data + at), taken);
        at += taken;
        const std::string name = kKeys[key % std::size(kKeys)];
        switch (kind % 3) {
            case 0: {
                int32_t number = 0;
                std::memcpy(&number, value.data(), std::min(value.size(), sizeof number));
                // A stored length is read up to the store's cap of 100000
                // elements, each a query of its own (and a delete of its own
                // when a dictionary's lists disagree): slow, but bounded, so
                // lengths stay short here for the fuzzer to reach the rest.
                if (name == "L" || name == "DKeys" || name == "DValues") number %= 64;
                engine::PlayerPrefs::SetInt(name, number);
                break;
            }
            case 1: {
                float number = 0;
                std::memcpy(&number, value.data(), std::min(value.size(), sizeof number));
                engine::PlayerPrefs::SetFloat(name, number);
                break;
            }
            default:
                engine::PlayerPrefs::SetString(name, value);
        }
    }

    game::PersistantSecured::Int guarded("G", 0);
    (void)guarded.Get();
    guarded.Append(1);
    game::PersistantSecured::Float guardedFloat("F");
    (void)guardedFloat.ToFloat();
    game::Persistant::Int plain("N", 3);
    plain.Set(plain.Get() + 1);
    game::PersistantCollection::IntList list("L");
    (void)list.ToString();
    (void)list.GetSum();
    (void)list.GetAverage();
    list.Add(7);
    game::PersistantCollection::IntDict dict("D");
    (void)dict.Length();
    (void)dict.Append(5);
    game::PersistantCollection::RunningValue running("R");
    (void)running.GetSum();
    (void)game::EncodeConfig::getConfig("E", "default");
    (void)game::EncodeConfig::GetConfigUnecode("S", "default");
    return 0;
}
