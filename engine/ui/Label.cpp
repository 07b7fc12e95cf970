/*
 * Breaks text into lines with the installed measurer and fits them to the widget according to the
 * overflow mode. The layout setters lead to ProcessText, which wraps through WrapText, shrinks the
 * font or drops lines as the mode asks, and stores the lines, their size and the font size used.
 * The getters of those results run it again if the measurer has changed since. In the resizing
 * modes ProcessText also changes the widget's own size, with m_resizing set so that OnResize does
 * not start another layout.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Registration.h"

#include "engine/ui/Toolkit.h"

namespace ui {

using engine::Vector2;

ENGINE_COMPONENT(ui::Label, "ui::Label") {
    detail::RegisterWidgetFields(type);
    type.Field("font", &Label::font);
    type.template Field<std::string>(
        "text", [](const Label& l) { return l.text(); },
        [](Label& l, const std::string& v) { l.SetText(v); });
    type.template Field<int>(
        "fontSize", [](const Label& l) { return l.fontSize(); }, [](Label& l, int v) { l.SetFontSize(v); });
    type.template Field<Overflow>(
        "overflow", [](const Label& l) { return l.overflow(); },
        [](Label& l, Overflow v) { l.SetOverflow(v); });
    type.template Field<int>(
        "maxLineCount", [](const Label& l) { return l.maxLineCount(); },
        [](Label& l, int v) { l.SetMaxLineCount(v); });
    type.template Field<int>(
        "spacingX", [](const Label& l) { return l.spacingX(); },
        [](Label& l, int v) { l.SetSpacing(v, l.spacingY()); });
    type.template Field<int>(
        "spacingY", [](const Label& l) { return l.spacingY(); },
        [](Label& l, int v) { l.SetSpacing(l.spacingX(), v); });
    type.Field("effectStyle", &Label::effectStyle);
    type.Field("effectColor", &Label::effectColor);
    type.Field("effectDistance", &Label::effectDistance);
    type.Field("alignment", &Label::alignment);
}

namespace {

// Spacing lies between characters, so three characters 10 wide with a spacingX of 2 measure 34,
// not 36.
float LineWidth(const std::vector<char32_t>& line, const Font* font, int size, int spacingX) {
    const TextMeasurer& m = Measurer();
    float w = 0;
    for (size_t i = 0; i < line.size(); ++i)
        w += m.Advance(line[i], font, size) + (i > 0 ? float(spacingX) : 0.0f);
    return w;
}

void TrimTrailingSpaces(std::vector<char32_t>& line) {
    while (!line.empty() && line.back() == U' ') line.pop_back();
}

}  // namespace

// Fills the last line greedily, one code point at a time, and moves the unfinished word down when
// it overflows. With characters 10 wide and maxWidth 50, "ab cd" fills the line exactly; the "e"
// of "ab cdef" then overflows, the break at index 2 drops the space, and the lines end as "ab" and
// "cdef". Empty text gives no lines, while a lone newline gives two empty ones.
WrappedText WrapText(const std::string& text, const Font* font, int fontSize, float maxWidth, int spacingX,
                     int spacingY) {
    WrappedText out;
    if (text.empty()) return out;
    const TextMeasurer& m = Measurer();
    std::vector<std::vector<char32_t>> lines(1);
    // Where the current line may break: the index the next line starts at,
    // and whether the character there (a space) is dropped.
    long breakAt = -1;
    bool breakSkips = false;
    for (char32_t c : DecodeUtf8(text)) {
        auto& line = lines.back();
        if (c == U'\n') {
            lines.emplace_back();
            breakAt = -1;
            continue;
        }
        // Includes the gap before the character, which the first one of a line does not have.
        float adv = m.Advance(c, font, fontSize) + (line.empty() ? 0.0f : float(spacingX));
        bool wide = IsWide(c);
        // An empty line is never broken, so a character wider than maxWidth still gets placed, on
        // a line of its own.
        if (maxWidth > 0 && !line.empty() && LineWidth(line, font, fontSize, spacingX) + adv > maxWidth) {
            // An overflowing space serves as the break itself: it is dropped and the next line
            // starts empty.
            if (c == U' ') {
                TrimTrailingSpaces(line);
                lines.emplace_back();
                breakAt = -1;
                continue;
            }
            // Stays empty when the new character is to start the next line itself.
            std::vector<char32_t> rest;
            // Wide characters break anywhere; a word with no break before it is cut.
            if (!wide && breakAt >= 0) {
                rest.assign(line.begin() + breakAt + (breakSkips ? 1 : 0), line.end());
                line.resize(size_t(breakAt));
            }
            TrimTrailingSpaces(line);
            lines.push_back(std::move(rest));
            // The index referred to the line just closed and means nothing in the new one.
            breakAt = -1;
        }
        // Fetched again because the push may have reallocated lines, leaving the earlier reference
        // dangling, and because the character now belongs to the new last line.
        auto& current = lines.back();
        if (c == U' ') {
            breakAt = long(current.size());
            breakSkips = true;
        } else if (wide) {
            breakAt = long(current.size());
            breakSkips = false;
        } else if (!current.empty() && IsWide(current.back())) {
            // A narrow character right after a wide one may start a line too; nothing is dropped,
            // since no space separates them.
            breakAt = long(current.size());
            breakSkips = false;
        }
        current.push_back(c);
        // Breaking lines cannot help here, so the caller learns through fits that only a smaller
        // font can.
        if (maxWidth > 0 && current.size() == 1 && m.Advance(c, font, fontSize) > maxWidth) out.fits = false;
    }
    float lineHeight = m.LineHeight(font, fontSize);
    for (const auto& line : lines) {
        out.size.x = std::max(out.size.x, LineWidth(line, font, fontSize, spacingX));
        out.lines.push_back(EncodeUtf8(line));
    }
    out.size.y = float(lines.size()) * lineHeight + float(lines.size() - 1) * float(spacingY);
    return out;
}

void Label::SetText(std::string text) {
    // Setting the same text repeatedly costs a comparison, not a layout.
    if (text == m_text) return;
    m_text = std::move(text);
    ProcessText();
}

void Label::SetFontSize(int size) {
    size = std::clamp(size, 1, 256);
    if (size == m_fontSize) return;
    m_fontSize = size;
    ProcessText();
}

void Label::SetOverflow(Overflow overflow) {
    m_overflow = overflow;
    ProcessText();
}

void Label::SetSpacing(int x, int y) {
    m_spacingX = x;
    m_spacingY = y;
    ProcessText();
}

void Label::SetMaxLineCount(int lines) {
    m_maxLines = std::max(0, lines);
    ProcessText();
}

void Label::OnResize() {
    // Size changes made by ProcessText and MakePixelPerfect themselves are ignored, or fitting the
    // widget to its text would lay the text out again.
    if (!m_resizing) ProcessText();
}

void Label::ProcessText() {
    const Font* f = font.get();
    bool wraps = m_overflow != Overflow::ResizeFreely;
    // A width of 0 tells WrapText to break at newlines only.
    float maxWidth = wraps ? float(width()) : 0.0f;
    int size = m_fontSize;
    WrappedText wrapped = WrapText(m_text, f, size, maxWidth, m_spacingX, m_spacingY);
    auto tooTall = [&](const WrappedText& w) {
        bool overLines = m_maxLines > 0 && int(w.lines.size()) > m_maxLines;
        return overLines || (m_overflow != Overflow::ResizeHeight && w.size.y > float(height())) || !w.fits;
    };
    if (m_overflow == Overflow::ShrinkContent) {
        // Each step wraps again because smaller characters can need fewer lines. Starting at 16,
        // text that first fits at 12 is wrapped five times. At size 1 the loop gives up, whether
        // or not the text fits.
        while (size > 1 && tooTall(wrapped)) {
            --size;
            wrapped = WrapText(m_text, f, size, maxWidth, m_spacingX, m_spacingY);
        }
    }
    float lineHeight = Measurer().LineHeight(f, size);
    auto keepLines = [&](size_t count) {
        if (wrapped.lines.size() <= count) return;
        wrapped.lines.resize(count);
        wrapped.size.y = float(count) * lineHeight + float(count > 0 ? count - 1 : 0) * float(m_spacingY);
    };
    // Applies in every mode, so it also cuts lines that shrinking could not bring under the limit.
    if (m_maxLines > 0) keepLines(size_t(m_maxLines));
    if (m_overflow == Overflow::ClampContent) {
        size_t fit = 0;
        while (fit < wrapped.lines.size() &&
               float(fit + 1) * lineHeight + float(fit) * float(m_spacingY) <= float(height()))
            ++fit;
        keepLines(fit);
    }
    // Stored before the resizing below, so that a getter called during it finds finished results
    // and does not begin again.
    m_lines = std::move(wrapped.lines);
    m_printed = wrapped.size;
    m_finalSize = size;
    m_dirty = false;
    m_measurerVersion = MeasurerVersion();
    m_resizing = true;
    // Rounded up so the widget is never smaller than its text: a width of 40.2 becomes 41.
    if (m_overflow == Overflow::ResizeFreely)
        SetDimensions(engine::Mathf::CeilToInt(m_printed.x), engine::Mathf::CeilToInt(m_printed.y));
    else if (m_overflow == Overflow::ResizeHeight)
        SetHeight(engine::Mathf::CeilToInt(m_printed.y));
    m_resizing = false;
}

const std::vector<std::string>& Label::processedLines() {
    if (m_dirty || m_measurerVersion != MeasurerVersion()) ProcessText();
    return m_lines;
}

Vector2 Label::printedSize() {
    if (m_dirty || m_measurerVersion != MeasurerVersion()) ProcessText();
    return m_printed;
}

int Label::finalFontSize() {
    if (m_dirty || m_measurerVersion != MeasurerVersion()) ProcessText();
    return m_finalSize;
}

void Label::Update() {
    Widget::Update();
    if (m_measurerVersion != MeasurerVersion()) ProcessText();
}

void Label::FillDrawCall(DrawCall& call) const {
    call.kind = DrawKind::Text;
}

void Label::MakePixelPerfect() {
    Widget::MakePixelPerfect();
    Vector2 size = printedSize();
    // Under the guard the lines and font size already chosen stay as they are while the widget
    // takes their size.
    m_resizing = true;
    SetDimensions(engine::Mathf::CeilToInt(size.x), engine::Mathf::CeilToInt(size.y));
    m_resizing = false;
}

namespace {
[[maybe_unused]] const bool kLabelEnumNames = [] {
    engine::EnumNames::Register<Overflow>({{"ShrinkContent", Overflow::ShrinkContent},
                                           {"ClampContent", Overflow::ClampContent},
                                           {"ResizeFreely", Overflow::ResizeFreely},
                                           {"ResizeHeight", Overflow::ResizeHeight}});
    engine::EnumNames::Register<Effect>({{"None", Effect::None},
                                         {"Shadow", Effect::Shadow},
                                         {"Outline", Effect::Outline},
                                         {"Outline8", Effect::Outline8}});
    engine::EnumNames::Register<Alignment>({{"Automatic", Alignment::Automatic},
                                            {"Left", Alignment::Left},
                                            {"Center", Alignment::Center},
                                            {"Right", Alignment::Right},
                                            {"Justified", Alignment::Justified}});
    return true;
}();
}  // namespace

void detail::LinkLabel() {}

}  // namespace ui
