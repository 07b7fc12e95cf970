#pragma once
// The framework layer's box of static utilities: a private random source,
// the caller text that analytics tags its events with, stack-text trimming,
// a network probe, and thin wrappers over engine facilities.
//
// Stack texts have one line format here: "   at <function> [0x<offset>] in
// <module>" (the short caller form leaves out " [0x...] in <module>"),
// lines ending "\r\n", innermost frame first.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"
#include "framework/Debuger.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class QvVelkanTools {
public:
    static inline bool r_zhongzi = false;
    static inline const std::vector<std::string> _filterdName = {"QvVelkanTools", "getCurClassFunName",
                                                                 "GetStackTraceModelName"};
    static inline const std::vector<std::string> _filterdLuaName = {"LuaInterface", "CallMethod",
                                                                    "CallFunction", "Wrap"};
    static inline const std::string replaceNewValue = "->";
    static inline const std::string replaceOldValue = "\r\n";
    static inline const int maxStrLen = 250;
    // The probe's host and port; tests point them at a local listener.
    static inline std::string probeHost = std::string(BuildSettings::PROBE_HOST);
    static inline int probePort = BuildSettings::PROBE_PORT;

    // An int in [0, value) from the private source (never the shared seeded
    // one: the track repeats only while nobody else draws from that).
    static int RandomValue(int value);
    // None for an empty list, without a draw.
    template <class T>
    static std::optional<T> RandomValue(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[static_cast<size_t>(RandomValue(static_cast<int>(list.size())))];
    }
    // A draw below maxValue that is above 0 and below value.
    static bool isRandomBool(int value, int maxValue, bool showLog = false);

    // "->" + the calling frames joined by "->", at most 250 characters of them
    // (short form); the filtered whole stack with file information (full form).
    static std::string getCurClassFunName(int skipFrames, bool showAllInfo);
    static std::string GetStackTraceModelName();
    // Each line keeps its method part and its file name without the folders.
    static std::string GetShortErrorStack(std::string_view str);
    // The steps of the caller texts on a given stack text.
    static std::string ShortCallerText(std::string_view stackWithoutFiles);
    static std::string FullCallerText(std::string_view stack);
    static std::string FilteredModelStack(std::string_view stack);

    // Replaces every occurrence, again while some remain; stops after a pass
    // that began at position 0 or whose new text holds the old one.
    static std::string RelepseAll(std::string_view str, std::string_view oldStr, std::string_view newStr);

    // TCP connect to the probe host within 3000 ms, logged either way.
    static bool hasWWW();
    static std::string IP_MAC_MSG();

    static std::string GetScenePath(engine::Ref<engine::GameObject> tf);
    static engine::Vector3 GetMidPosition(engine::Vector3 src, engine::Vector3 obj) {
        return (src + obj) / 2.0f;
    }
    static engine::Quaternion GetQuaternion(float x, float y, float z);
    // Keeps src's world position and sets its local scale to 1.
    static void setParent(engine::Ref<engine::GameObject> src, engine::Ref<engine::GameObject> node);
    static void SetLayer(engine::Ref<engine::GameObject> go, std::string_view layerName, bool andSub);
    // The object, then depth first every descendant, active or not.
    static std::vector<engine::Ref<engine::GameObject>>& GetAllChild(
        engine::Ref<engine::GameObject> go, std::vector<engine::Ref<engine::GameObject>>& allNode);
    static std::vector<engine::Ref<engine::GameObject>> GetAllChild(engine::Ref<engine::GameObject> go);
    static void setEnable(engine::Ref<engine::GameObject> go, bool yn);
    static void setMeshOrder(engine::Ref<engine::MeshRenderer> mr, int order);
    static void setMeshOrder(engine::Ref<engine::GameObject> go, int order);

    static std::string GetColorStrOfColor(engine::Color c) { return c.ToHexRGB(); }
    // Clear black, logged, for a text that is no colour.
    static engine::Color GetColorOfString(std::string_view colorStr, bool hasJing);
    static engine::Color GetColorAlpha(engine::Color c, float Alpha) { return {c.r, c.g, c.b, Alpha}; }

    static int GetPageSize(int size, int onePageSize);
    static int DivideLogicOfCutRemainder(int value1, int value2);
    static int Floor(double value);
    // Two decimals at most, truncated, whatever point_len says.
    static std::string Round(float value, int point_len);
    // Grouped digits and bitLen decimals: 1234.5 with 2 gives "1,234.50".
    static std::string GetRound(float value, int bitLen);
    // Fen as yuan, in float division: 199 gives "1.99".
    static std::string GetRMBOfFen(int value);
    static int64_t GetSec(int64_t ticks) { return ticks / 10'000'000; }

    template <class T>
    static std::string GetJson(const T& obj) {
        return nlohmann::json(obj).dump();
    }
    template <class T>
    static std::string GetMessage(const T& obj) {
        return GetJson(obj);
    }
    // None, logged, for a text that is no JSON of a T.
    template <class T>
    static std::optional<T> GetObjectOfJson(std::string_view json) {
        try {
            return nlohmann::json::parse(json).get<T>();
        } catch (const std::exception& e) {
            Debuger::LogError(std::string("QvVelkanTools.GetObjectOfJson: ") + e.what());
            return std::nullopt;
        }
    }
    template <class T>
    static std::optional<T> GetCopy(const T& obj) {
        return GetObjectOfJson<T>(GetJson(obj));
    }

    // The classes CreateClassType can make, by name.
    static void RegisterClassType(std::string classType, std::function<std::any()> factory);
    // Empty when no class has that name.
    static std::any CreateClassType(std::string_view classType);

    static void setCopyBoard(std::string str);
    static std::string getCopyBoard();
    static void SetScreenNoSleep();
    static void OpenURL(std::string_view path);

    static std::string byteToBase64String(std::span<const uint8_t> data);
    // None, logged, for a text that is not Base64.
    static std::optional<std::vector<uint8_t>> base64StringToByte(std::string_view str);
    // The same without a word in the log, for readings off the main thread.
    static std::optional<std::vector<uint8_t>> quietBase64StringToByte(std::string_view str);

private:
    static engine::Rng& r();
    static std::map<std::string, std::function<std::any()>, std::less<>>& ClassTypes();
};

}  // namespace game
