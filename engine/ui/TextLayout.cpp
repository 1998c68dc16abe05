/*
 * Turns a UTF-8 string into positioned glyph quads. layoutText() decodes it, strips colour tags
 * into a colour per character, breaks the characters into lines and places each line by the
 * alignment. Breaking and placing both sum advance plus kerning, and the two must stay in
 * agreement or aligned lines shift. Glyph lookups can restart the font's atlas, which is why the
 * breaking and placing may run twice.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace engine::ui {

namespace {

struct Char {
    char32_t cp;
    glm::vec4 color;
};

// width is the sum of the advances and kerning of chars; code that removes or moves characters
// must measure again.
struct Line {
    std::vector<Char> chars;
    float width = 0.0f;
};

constexpr char32_t kReplacement = 0xFFFD;

bool parseHex(std::string_view hex, glm::vec4& out) {
    if (hex.size() != 6 && hex.size() != 8)
        return false;
    // Alpha stays 1 for six digits. For ff000080 the last pair is 8 * 16 + 0 = 128, giving about
    // 0.5. out is written only once all digits have proved valid.
    std::array<float, 4> c{1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        int v = 0;
        for (char ch : hex.substr(i * 2, 2)) {
            const int d = (ch >= '0' && ch <= '9')   ? ch - '0'
                          : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                          : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                                     : -1;
            if (d < 0)
                return false;
            v = v * 16 + d;
        }
        c[i] = static_cast<float>(v) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// Parses "<color=...>" or "</color>" at the start of `rest`; returns the tag length or 0.
std::size_t parseTag(std::u32string_view rest, std::vector<glm::vec4>& stack) {
    // Gives one byte per code point, so the length of the narrowed tag is also the number of code
    // points to skip. Non-ASCII becomes 0x7f, which matches no tag or colour name.
    auto narrow = [](std::u32string_view s) {
        std::string out;
        for (char32_t c : s)
            out.push_back(c < 128 ? static_cast<char>(c) : '\x7f');
        return out;
    };
    const std::size_t close = rest.find(U'>');
    if (close == std::u32string_view::npos)
        return 0;
    const std::string tag = narrow(rest.substr(0, close + 1));
    if (tag == "</color>") {
        // The bottom entry is the style's own colour and stays, so an unmatched closing tag is
        // swallowed and back() remains valid for the caller.
        if (stack.size() > 1)
            stack.pop_back();
        return tag.size();
    }
    const std::string head = "<color=";
    if (tag.rfind(head, 0) != 0)
        return 0;
    std::string value = tag.substr(head.size(), tag.size() - head.size() - 1);
    // Matching quotes are stripped. The size test keeps a lone quote character from counting as
    // both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    glm::vec4 c;
    // Returning 0 makes the caller show the tag as plain text.
    if (!parseColor(value, c))
        return 0;
    stack.push_back(c);
    return tag.size();
}

std::vector<Char> styledChars(std::string_view utf8, const TextStyle& style) {
    const std::u32string text = decodeUtf8(utf8);
    std::vector<Char> out;
    std::vector<glm::vec4> colors{style.color};
    for (std::size_t i = 0; i < text.size();) {
        if (style.richText && text[i] == U'<') {
            const std::size_t n = parseTag(std::u32string_view(text).substr(i), colors);
            if (n > 0) {
                i += n;
                continue;
            }
        }
        out.push_back({text[i], colors.back()});
        ++i;
    }
    return out;
}

float advanceOf(Font& font, const Line& line, char32_t cp, int px) {
    float a = font.glyph(cp, px).advance;
    // Kerning depends on the previous character, so the same character can have another advance
    // after a line break.
    if (!line.chars.empty())
        a += font.kerning(line.chars.back().cp, cp, px);
    return a;
}

float measure(Font& font, const std::vector<Char>& chars, int px) {
    Line tmp;
    for (const Char& c : chars) {
        tmp.width += advanceOf(font, tmp, c.cp, px);
        tmp.chars.push_back(c);
    }
    return tmp.width;
}

void trimTrailingSpaces(Font& font, Line& line, int px) {
    while (!line.chars.empty() && line.chars.back().cp == U' ')
        line.chars.pop_back();
    line.width = measure(font, line.chars, px);
}

// Breaks the current line before a word that does not fit; the word moves on.
void wrapLine(Font& font, std::vector<Line>& lines, int px) {
    Line& cur = lines.back();
    auto space =
        std::find_if(cur.chars.rbegin(), cur.chars.rend(), [](const Char& c) { return c.cp == U' '; });
    Line next;
    // If "one tw" overflows at the next letter, "tw" moves on and "one" stays, its space trimmed.
    // Without a space the new line starts empty, and the word is cut where it overflowed.
    if (space != cur.chars.rend()) {
        const auto cut = space.base(); // first char after the space
        next.chars.assign(cut, cur.chars.end());
        cur.chars.erase(cut, cur.chars.end());
    }
    trimTrailingSpaces(font, cur, px);
    next.width = measure(font, next.chars, px);
    // cur refers into lines, and push_back may move the storage, so this comes last.
    lines.push_back(std::move(next));
}

std::vector<Line> breakLines(Font& font, const std::vector<Char>& chars, const TextStyle& style,
                             float width) {
    const int px = style.fontSize;
    std::vector<Line> lines(1);
    for (const Char& c : chars) {
        if (c.cp == U'\n') {
            lines.emplace_back();
            continue;
        }
        float adv = advanceOf(font, lines.back(), c.cp, px);
        // A space does not cause a break; it may hang over the edge and is trimmed when the line
        // wraps. An empty line takes its first character even if that is too wide, so a narrow
        // rectangle still makes progress. A width of 0 or less turns wrapping off.
        if (style.wrap && width > 0.0f && c.cp != U' ' && !lines.back().chars.empty() &&
            lines.back().width + adv > width) {
            wrapLine(font, lines, px);
            // The previous character has changed, and with it the kerning.
            adv = advanceOf(font, lines.back(), c.cp, px);
            if (!lines.back().chars.empty() && lines.back().width + adv > width) {
                lines.emplace_back(); // a word longer than the line is broken inside
                adv = advanceOf(font, lines.back(), c.cp, px);
            }
        }
        lines.back().chars.push_back(c);
        lines.back().width += adv;
    }
    return lines;
}

glm::vec2 alignFactors(TextAnchor a) {
    // Relies on the order of TextAnchor: MiddleRight is 5, so 5 % 3 = 2 gives x 1.0 and 5 / 3 = 1
    // gives y 0.5.
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f,
            static_cast<float>(i / 3) * 0.5f}; // x: left→right, y: top→bottom
}

TextLayoutResult place(Font& font, const std::vector<Line>& lines, const TextStyle& style, const Rect& rect) {
    const int px = style.fontSize;
    const float lineH = font.lineHeight(px) * style.lineSpacing;
    const float blockH = lineH * static_cast<float>(lines.size());
    const glm::vec2 f = alignFactors(style.alignment);
    // y points up, so lines are placed downward from here. With height 100, a block of 40 and
    // middle alignment, the block starts 30 below the rectangle's top. A block taller than the
    // rectangle makes the difference negative and, when centred, sticks out equally at both ends.
    const float top = rect.max().y - (rect.size.y - blockH) * f.y;
    TextLayoutResult out;
    out.lines = static_cast<int>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        out.preferredSize.x = std::max(out.preferredSize.x, line.width);
        float pen = rect.min.x + (rect.size.x - line.width) * f.x;
        const float baseline = top - font.ascent(px) - lineH * static_cast<float>(i);
        Line done;
        for (const Char& c : line.chars) {
            pen += done.chars.empty() ? 0.0f : font.kerning(done.chars.back().cp, c.cp, px);
            const Font::Glyph g = font.glyph(c.cp, px);
            // Glyphs without an area get no quad but still move the pen.
            if (g.size.x > 0.0f && g.size.y > 0.0f)
                out.quads.push_back(
                    {{{pen + g.offset.x, baseline + g.offset.y}, g.size}, g.uvMin, g.uvMax, c.color});
            pen += g.advance;
            done.chars.push_back(c);
        }
    }
    out.preferredSize.y = blockH;
    return out;
}

} // namespace

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte give the sequence length; 0 marks a stray continuation
        // byte or an invalid lead.
        const int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
            out.push_back(kReplacement);
            // Only one byte is skipped, so E2 41 gives U+FFFD and then "A" instead of losing the
            // letter.
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = ok && (c >> 6) == 0x2;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms spell a code point in more bytes than it needs: C0 80 would decode to 0.
        const bool overlong =
            (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
        if (!ok || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

bool parseColor(std::string_view text, glm::vec4& out) {
    if (!text.empty() && text.front() == '#')
        return parseHex(text.substr(1), out);
    struct Named {
        std::string_view name;
        glm::vec4 color;
    };
    static const Named names[] = {{"red", {1, 0, 0, 1}},
                                  {"green", {0, 0.5f, 0, 1}},
                                  {"blue", {0, 0, 1, 1}},
                                  {"yellow", {1, 0.92f, 0.016f, 1}},
                                  {"purple", {0.5f, 0, 0.5f, 1}},
                                  {"white", {1, 1, 1, 1}},
                                  {"black", {0, 0, 0, 1}},
                                  {"cyan", {0, 1, 1, 1}},
                                  {"magenta", {1, 0, 1, 1}},
                                  {"orange", {1, 0.65f, 0, 1}},
                                  {"grey", {0.5f, 0.5f, 0.5f, 1}},
                                  {"gray", {0.5f, 0.5f, 0.5f, 1}},
                                  {"brown", {0.65f, 0.16f, 0.16f, 1}},
                                  {"lime", {0, 1, 0, 1}}};
    // Names match exactly, including case; on failure out is left as it was.
    for (const Named& n : names)
        if (n.name == text) {
            out = n.color;
            return true;
        }
    return false;
}

TextLayoutResult layoutText(Font& font, std::string_view utf8, const TextStyle& style, const Rect& rect) {
    const std::vector<Char> chars = styledChars(utf8, style);
    // If the atlas starts again while this text is laid out, the glyphs placed
    // before it are gone: lay it out once more into the fresh atlas.
    for (int attempt = 0;; ++attempt) {
        const uint64_t generation = font.atlasGeneration();
        TextLayoutResult r = place(font, breakLines(font, chars, style, rect.size.x), style, rect);
        // The second attempt is returned even if the atlas restarted again, which bounds the loop.
        if (font.atlasGeneration() == generation || attempt == 1)
            return r;
    }
}

} // namespace engine::ui
