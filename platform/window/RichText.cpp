/*
 * Splits marked-up text into runs that share one size, colour and weight, with line breaks as runs
 * of their own. ParseRichText scans once, collecting plain characters and keeping a stack of
 * styles that opening tags push and matching closing tags pop. The two value parsers return
 * nothing for input they cannot read, and such a tag then stays in the text as typed.
 */
#include "platform/window/RichText.h"

#include <charconv>
#include <cstdlib>

namespace window {

namespace {

// Accepts a value with or without double quotes, either as # with 6 or 8 hex digits or as one of
// the lower-case names below. Six digits get full alpha: #FF8000 becomes FF8000FF, which gives red
// 1, green about 0.5, blue 0 and alpha 1.
std::optional<engine::Color> ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '"' && value.back() == '"' && value.size() >= 2)
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
        if (value.size() != 6 && value.size() != 8) return std::nullopt;
        unsigned int bits = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), bits, 16);
        if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
        if (value.size() == 6) bits = (bits << 8) | 0xFF;
        return engine::Color(static_cast<float>((bits >> 24) & 0xFF) / 255.0f,
                             static_cast<float>((bits >> 16) & 0xFF) / 255.0f,
                             static_cast<float>((bits >> 8) & 0xFF) / 255.0f,
                             static_cast<float>(bits & 0xFF) / 255.0f);
    }
    struct Named {
        std::string_view name;
        engine::Color color;
    };
    static constexpr Named Names[] = {
        {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},   {"blue", {0, 0, 1, 1}},          {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},
    };
    for (const Named& named : Names)
        if (named.name == value) return named.color;
    return std::nullopt;
}

// A percentage is taken of the enclosing style's size, so nested ones multiply: at size 20, 150%
// gives 30, and 50% inside that gives 15. The whole value must be a number, so 12px, +4 and
// negative sizes are refused.
std::optional<float> ParseSize(std::string_view value, float current) {
    const bool percent = !value.empty() && value.back() == '%';
    if (percent) value.remove_suffix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < 0) return std::nullopt;
    return percent ? current * number / 100.0f : number;
}

struct Style {
    float size;
    std::optional<engine::Color> color;
    bool bold;
    std::string_view tag;  // the tag that opened this style
};

}  // namespace

// For example, a<b>c</b> followed by a newline and d gives four runs: a, a bold c, the break, and
// d. With richText off, tags are ordinary characters but newlines still break.
std::vector<TextRun> ParseRichText(std::string_view text, float baseSize, bool richText) {
    std::vector<TextRun> runs;
    std::vector<Style> styles{{baseSize, std::nullopt, false, {}}};
    std::string pending;
    // Uses the style on top of the stack, so it must run before a push or pop; otherwise the text
    // collected so far would take the wrong style.
    auto flush = [&] {
        if (pending.empty()) return;
        const Style& style = styles.back();
        runs.push_back({std::move(pending), style.size, style.color, style.bold, false});
        pending.clear();
    };
    auto lineBreak = [&] {
        flush();
        // The break keeps the size in force where it stands. Open styles are not closed by it and
        // carry on to the next line.
        runs.push_back({"\n", styles.back().size, std::nullopt, false, true});
    };
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '\n') {
            lineBreak();
            ++at;
            continue;
        }
        if (richText && c == '<') {
            const size_t close = text.find('>', at);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(at + 1, close - at - 1);
                if (!tag.empty() && tag.front() == '/') {
                    const std::string_view name = tag.substr(1);
                    // Only the innermost open tag can be closed, and the base style is never
                    // popped. Other closing tags stay in the text.
                    if (styles.size() > 1 && styles.back().tag == name) {
                        flush();
                        styles.pop_back();
                        at = close + 1;
                        continue;
                    }
                } else {
                    const size_t equals = tag.find('=');
                    const std::string_view name = tag.substr(0, equals);
                    const std::string_view value =
                        equals == std::string_view::npos ? std::string_view() : tag.substr(equals + 1);
                    // An opening tag counts only if its closing tag appears somewhere after it; a
                    // lone <b> is shown as written.
                    const bool closedLater =
                        text.find("</" + std::string(name) + ">", close) != std::string_view::npos;
                    // Starts as a copy of the enclosing style, so nested tags add to one another.
                    Style next = styles.back();
                    next.tag = name;
                    bool known = false;
                    if (name == "size" && closedLater) {
                        if (const std::optional<float> size = ParseSize(value, next.size))
                            next.size = *size, known = true;
                    } else if (name == "color" && closedLater) {
                        if (const std::optional<engine::Color> color = ParseColor(value))
                            next.color = color, known = true;
                    } else if ((name == "b" || name == "i") && value.empty() && closedLater) {
                        // The i tag is taken out of the text but changes nothing in the style.
                        next.bold = next.bold || name == "b";
                        known = true;
                    }
                    if (known) {
                        flush();
                        styles.push_back(next);
                        at = close + 1;
                        continue;
                    }
                }
            }
        }
        // For an unrecognised tag only the < is taken as text here, and scanning resumes right
        // after it, so in <x<b> the inner tag can still be found.
        pending += c;
        ++at;
    }
    flush();
    return runs;
}

}  // namespace window
