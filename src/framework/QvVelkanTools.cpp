#include "framework/QvVelkanTools.h"

#include <array>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/media/Renderer.h"
#include "framework/StringBuffer.h"

namespace game {

engine::Rng& QvVelkanTools::r() {
    // Seeded once from the clock: the low 32 bits of the local time in ticks
    // of 100 ns, as a signed int, remainder by 10000 (-9999 to 9999).
    static engine::Rng source([] {
        using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
        const int64_t ticks =
            std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
        return static_cast<int32_t>(static_cast<uint32_t>(ticks)) % 10000;
    }());
    return source;
}

int QvVelkanTools::RandomValue(int value) {
    return r().Range(0, value);
}

bool QvVelkanTools::isRandomBool(int value, int maxValue, bool) {
    const int drawn = RandomValue(maxValue);
    return drawn > 0 && drawn < value;
}

std::string QvVelkanTools::RelepseAll(std::string_view str, std::string_view oldStr,
                                      std::string_view newStr) {
    std::string text(str);
    if (oldStr.empty()) return text;
    // A new text that holds the old one would be found again for ever.
    const bool once = newStr.find(oldStr) != std::string_view::npos;
    while (true) {
        const size_t first = text.find(oldStr);
        if (first == std::string::npos) break;
        std::string replaced;
        size_t start = 0;
        for (size_t at = first; at != std::string::npos; at = text.find(oldStr, start)) {
            replaced.append(text, start, at - start).append(newStr);
            start = at + oldStr.size();
        }
        replaced.append(text, start);
        text = std::move(replaced);
        if (first == 0 || once) break;
    }
    return text;
}

std::string QvVelkanTools::GetScenePath(engine::Ref<engine::GameObject> tf) {
    StringBuffer sb;
    if (!tf) return sb.getMessage();
    sb.append("名字是" + tf->name);
    for (auto parent = tf->transform()->parent(); parent; parent = parent->parent())
        sb.append(" node " + parent->gameObject()->name);
    return sb.getMessage();
}

engine::Quaternion QvVelkanTools::GetQuaternion(float x, float y, float z) {
    return engine::Quaternion::Euler({x, y, z});
}

void QvVelkanTools::setParent(engine::Ref<engine::GameObject> src, engine::Ref<engine::GameObject> node) {
    if (!src) return;
    src->transform()->SetParent(node ? node->transform() : engine::Ref<engine::Transform>(), true);
    src->transform()->SetLocalScale(engine::Vector3::one());
}

void QvVelkanTools::SetLayer(engine::Ref<engine::GameObject> go, std::string_view layerName, bool andSub) {
    if (!go) return;
    const int layer = engine::LayerByName(layerName);
    if (layer < 0) {
        Debuger::LogError("QvVelkanTools.SetLayer: no layer named " + std::string(layerName));
        return;
    }
    if (!andSub) {
        go->layer = layer;
        return;
    }
    for (auto& node : GetAllChild(go)) node->layer = layer;
}

std::vector<engine::Ref<engine::GameObject>>& QvVelkanTools::GetAllChild(
    engine::Ref<engine::GameObject> go, std::vector<engine::Ref<engine::GameObject>>& allNode) {
    if (!go) return allNode;
    allNode.push_back(go);
    const auto transform = go->transform();
    for (int i = 0; i < transform->childCount(); ++i)
        GetAllChild(transform->GetChild(i)->gameObject(), allNode);
    return allNode;
}

std::vector<engine::Ref<engine::GameObject>> QvVelkanTools::GetAllChild(engine::Ref<engine::GameObject> go) {
    std::vector<engine::Ref<engine::GameObject>> all;
    GetAllChild(go, all);
    return all;
}

void QvVelkanTools::setEnable(engine::Ref<engine::GameObject> go, bool yn) {
    if (go && go->activeSelf() != yn) go->SetActive(yn);
}

void QvVelkanTools::setMeshOrder(engine::Ref<engine::MeshRenderer> mr, int order) {
    if (mr) mr->sortingOrder = order;
}

void QvVelkanTools::setMeshOrder(engine::Ref<engine::GameObject> go, int order) {
    if (go) setMeshOrder(go->GetComponent<engine::MeshRenderer>(), order);
}

engine::Color QvVelkanTools::GetColorOfString(std::string_view colorStr, bool hasJing) {
    const std::string text = hasJing ? std::string(colorStr) : "#" + std::string(colorStr);
    if (auto color = engine::Color::FromHex(text)) return *color;
    Debuger::LogError("QvVelkanTools.GetColorOfString: '" + text + "' is no colour");
    return engine::Color::clear();
}

int QvVelkanTools::DivideLogicOfCutRemainder(int value1, int value2) {
    if (value2 == 0) return 0;
    // The one quotient that overflows an int saturates.
    if (value2 == -1) return value1 == INT32_MIN ? INT32_MAX : -value1;
    return value1 / value2;
}

int QvVelkanTools::GetPageSize(int size, int onePageSize) {
    const int pages = DivideLogicOfCutRemainder(size, onePageSize);
    const int64_t remainder = static_cast<int64_t>(size) - static_cast<int64_t>(pages) * onePageSize;
    return remainder > 0 ? pages + 1 : pages;
}

int QvVelkanTools::Floor(double value) {
    return engine::SaturateToInt(std::floor(value));
}

std::string QvVelkanTools::Round(float value, int) {
    const float truncated = static_cast<float>(engine::SaturateToInt(value * 100.0f)) / 100.0f;
    return engine::text::FormatFloat(truncated);
}

std::string QvVelkanTools::GetRound(float value, int bitLen) {
    std::string fixed = engine::text::FormatFixed(value, bitLen);
    if (!std::isfinite(value)) return fixed;
    const size_t signs = fixed.front() == '-' ? 1 : 0;
    const size_t point = fixed.find('.');
    size_t end = point == std::string::npos ? fixed.size() : point;
    for (size_t digits = end - signs; digits > 3; digits -= 3) {
        end -= 3;
        fixed.insert(end, ",");
    }
    return fixed;
}

std::string QvVelkanTools::GetRMBOfFen(int value) {
    return engine::text::FormatFloat(static_cast<float>(value) / 100.0f);
}

std::map<std::string, std::function<std::any()>, std::less<>>& QvVelkanTools::ClassTypes() {
    static std::map<std::string, std::function<std::any()>, std::less<>> types;
    return types;
}

void QvVelkanTools::RegisterClassType(std::string classType, std::function<std::any()> factory) {
    ClassTypes().insert_or_assign(std::move(classType), std::move(factory));
}

std::any QvVelkanTools::CreateClassType(std::string_view classType) {
    auto found = ClassTypes().find(classType);
    return found == ClassTypes().end() ? std::any() : found->second();
}

void QvVelkanTools::setCopyBoard(std::string str) {
    engine::Application::SetClipboard(std::move(str));
}
std::string QvVelkanTools::getCopyBoard() {
    return engine::Application::clipboard();
}
void QvVelkanTools::SetScreenNoSleep() {
    engine::Screen::setSleepTimeout(engine::Screen::NeverSleep);
}
void QvVelkanTools::OpenURL(std::string_view path) {
    engine::Application::OpenURL(path);
}

namespace {
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each character of the alphabet; kNotBase64 for every other.
constexpr uint8_t kNotBase64 = 0xFF;
constexpr std::array<uint8_t, 256> kBase64Values = [] {
    std::array<uint8_t, 256> values{};
    values.fill(kNotBase64);
    for (size_t i = 0; i < kBase64.size(); ++i)
        values[static_cast<uint8_t>(kBase64[i])] = static_cast<uint8_t>(i);
    return values;
}();
}  // namespace

std::string QvVelkanTools::byteToBase64String(std::span<const uint8_t> data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    for (size_t i = 0; i < data.size(); i += 3) {
        const size_t n = std::min<size_t>(3, data.size() - i);
        uint32_t block = uint32_t(data[i]) << 16;
        if (n > 1) block |= uint32_t(data[i + 1]) << 8;
        if (n > 2) block |= data[i + 2];
        for (size_t k = 0; k < 4; ++k) out += k <= n ? kBase64[(block >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> QvVelkanTools::base64StringToByte(std::string_view str) {
    auto bytes = quietBase64StringToByte(str);
    if (!bytes)
        Debuger::LogError("QvVelkanTools.base64StringToByte: not Base64 (" + std::to_string(str.size()) +
                          " characters)");
    return bytes;
}

std::optional<std::vector<uint8_t>> QvVelkanTools::quietBase64StringToByte(std::string_view str) {
    if (str.size() % 4 != 0) return std::nullopt;
    // Written in place and cut to the bytes the padding leaves.
    std::vector<uint8_t> out(str.size() / 4 * 3);
    size_t written = 0;
    // Every block but the last holds four characters of the alphabet, tested
    // at once (the texts run to hundreds of kilobytes); the last may end in
    // padding.
    const size_t whole = str.empty() ? 0 : str.size() - 4;
    for (size_t i = 0; i < whole; i += 4) {
        const uint32_t a = kBase64Values[static_cast<uint8_t>(str[i])];
        const uint32_t b = kBase64Values[static_cast<uint8_t>(str[i + 1])];
        const uint32_t c = kBase64Values[static_cast<uint8_t>(str[i + 2])];
        const uint32_t d = kBase64Values[static_cast<uint8_t>(str[i + 3])];
        if ((a | b | c | d) & 0xC0) return std::nullopt;
        const uint32_t block = a << 18 | b << 12 | c << 6 | d;
        out[written] = static_cast<uint8_t>(block >> 16);
        out[written + 1] = static_cast<uint8_t>(block >> 8);
        out[written + 2] = static_cast<uint8_t>(block);
        written += 3;
    }
    for (size_t i = whole; i < str.size(); i += 4) {
        uint32_t block = 0;
        int padding = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = str[i + k];
            const bool last = i + 4 == str.size();
            if (c == '=' && last && k >= 2 && (k == 3 || str[i + 3] == '=')) {
                ++padding;
                block <<= 6;
                continue;
            }
            const uint8_t value = kBase64Values[static_cast<uint8_t>(c)];
            if (value == kNotBase64 || padding > 0) return std::nullopt;
            block = (block << 6) | static_cast<uint32_t>(value);
        }
        out[written++] = static_cast<uint8_t>(block >> 16);
        if (padding < 2) out[written++] = static_cast<uint8_t>(block >> 8);
        if (padding < 1) out[written++] = static_cast<uint8_t>(block);
    }
    out.resize(written);
    return out;
}

}  // namespace game
