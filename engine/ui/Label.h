#pragma once
// A widget of UTF-8 text (Latin and CJK alike). Lines break at explicit
// newlines and, when the overflow wraps, at the widget's width: Latin text
// between words (a word longer than the line is cut), CJK text between any
// two characters. Sizes come from the installed TextMeasurer (Font.h).

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/ui/Font.h"
#include "engine/ui/Widget.h"

namespace ui {

enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
enum class Effect { None, Shadow, Outline, Outline8 };
enum class Alignment { Automatic, Left, Center, Right, Justified };

class Label : public Widget {
public:
    engine::Asset<Font> font;
    Effect effectStyle = Effect::None;
    engine::Color effectColor = engine::Color::black();
    engine::Vector2 effectDistance{1, 1};
    Alignment alignment = Alignment::Automatic;

    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    Overflow overflow() const { return m_overflow; }
    void SetOverflow(Overflow overflow);
    int spacingX() const { return m_spacingX; }
    int spacingY() const { return m_spacingY; }
    void SetSpacing(int x, int y);
    // 0: no limit.
    int maxLineCount() const { return m_maxLines; }
    void SetMaxLineCount(int lines);

    // The lines as drawn, and their size at the size drawn.
    const std::vector<std::string>& processedLines();
    engine::Vector2 printedSize();
    // The font size drawn: smaller than fontSize when ShrinkContent shrank it.
    int finalFontSize();

    // Sizes the widget to the printed text.
    void MakePixelPerfect() override;
    void FillDrawCall(DrawCall& call) const override;
    void ProcessText();
    void Update() override;

protected:
    void OnResize() override;

private:
    std::string m_text;
    int m_fontSize = 16;
    Overflow m_overflow = Overflow::ShrinkContent;
    int m_spacingX = 0, m_spacingY = 0, m_maxLines = 0;
    bool m_dirty = true;
    int m_measurerVersion = -1;  // the measurer the lines were made with
    bool m_resizing = false;
    std::vector<std::string> m_lines;
    engine::Vector2 m_printed;
    int m_finalSize = 16;
};

// Breaks the text into lines no wider than maxWidth (0: no limit) at the
// font size; returns the lines and their printed size.
struct WrappedText {
    std::vector<std::string> lines;
    engine::Vector2 size;
    bool fits = true;  // every character placed without exceeding the width
};
WrappedText WrapText(const std::string& text, const Font* font, int fontSize, float maxWidth, int spacingX,
                     int spacingY);

}  // namespace ui
