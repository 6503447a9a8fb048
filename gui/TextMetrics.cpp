/*
 * Measures and wraps UTF-8 text for an sf::Font. The text is first converted to sf::String code
 * points. widthOf sums each glyph's advance plus its kerning against the previous code point.
 * wrapText splits the text at '\n' and hands each line to wrapLine, which greedily joins
 * space-separated words while the measured width fits and cuts any word that is too wide on its
 * own. measureFont derives the line spacing and capital placement from the 'X' glyph.
 */
#include "gui/TextMetrics.hpp"

#include <SFML/System/String.hpp>

namespace gui
{

namespace
{

sf::String toSfString(const String& text)
{
    return sf::String::fromUtf8(text.begin(), text.end());
}

float widthOf(const sf::Font& font, unsigned int characterSize, const sf::String& text)
{
    float width = 0;
    // Starting at 0 means the first character is kerned against code point 0.
    sf::Uint32 previous = 0;
    for (const sf::Uint32 codePoint : text)
    {
        width += font.getKerning(previous, codePoint, characterSize);
        // The false requests the regular, non-bold glyph.
        width += font.getGlyph(codePoint, characterSize, false).advance;
        previous = codePoint;
    }
    return width;
}

void wrapLine(const sf::Font& font, unsigned int characterSize, const sf::String& line, float maxWidth,
              std::vector<String>& lines)
{
    auto push = [&lines](const sf::String& part)
    {
        const std::basic_string<sf::Uint8> utf8 = part.toUtf8();
        lines.emplace_back(utf8.begin(), utf8.end());
    };
    // A line that fits, including an empty one, is pushed unchanged. Blank lines in the text
    // therefore stay as empty entries.
    if (maxWidth <= 0 || widthOf(font, characterSize, line) <= maxWidth)
    {
        push(line);
        return;
    }
    sf::String current;
    std::size_t pos = 0;
    while (pos < line.getSize())
    {
        std::size_t wordEnd = pos;
        // Scans to the next space. Two spaces in a row give an empty word, and the join below
        // turns it into an extra space.
        while (wordEnd < line.getSize() && line[wordEnd] != static_cast<sf::Uint32>(' '))
            ++wordEnd;
        sf::String word = line.substring(pos, wordEnd - pos);
        // Example: with "the" already in the line and the word "cat", the candidate is "the cat",
        // measured as a whole so kerning across the join counts.
        const sf::String candidate = current.isEmpty() ? word : current + sf::String(" ") + word;
        if (widthOf(font, characterSize, candidate) <= maxWidth)
        {
            current = candidate;
        }
        else
        {
            // The line built so far is flushed before the word that did not fit on it.
            if (!current.isEmpty())
            {
                push(current);
                current.clear();
            }
            // A word longer than the line is broken where it must be.
            while (widthOf(font, characterSize, word) > maxWidth && word.getSize() > 1)
            {
                // Grows a prefix one character at a time until one more would overflow. It always
                // takes at least one character, even one wider than maxWidth, so the loop always
                // shortens the word.
                std::size_t fit = 1;
                while (fit < word.getSize() &&
                       widthOf(font, characterSize, word.substring(0, fit + 1)) <= maxWidth)
                    ++fit;
                push(word.substring(0, fit));
                word = word.substring(fit);
            }
            // The rest of the word, which either fits or is a single character, starts the next
            // line.
            current = word;
        }
        // Skips the space. At the end of the line this passes the size and ends the loop.
        pos = wordEnd + 1;
    }
    if (!current.isEmpty())
    {
        push(current);
    }
}

} // namespace

TextMetrics measureFont(const sf::Font& font, unsigned int characterSize)
{
    TextMetrics metrics;
    metrics.lineSpacing = font.getLineSpacing(characterSize);
    // 'X' serves as the sample capital letter.
    const sf::Glyph& glyph = font.getGlyph(U'X', characterSize, false);
    // Glyph bounds are relative to the baseline, which SFML puts one
    // character size below the line's top.
    metrics.capTop = static_cast<float>(characterSize) + glyph.bounds.top;
    metrics.capHeight = glyph.bounds.height;
    // For a font whose 'X' has no height, the capitals are taken to fill the whole character size
    // from the top.
    if (metrics.capHeight <= 0)
    {
        metrics.capTop = 0;
        metrics.capHeight = static_cast<float>(characterSize);
    }
    return metrics;
}

float textWidth(const sf::Font& font, unsigned int characterSize, const String& text)
{
    return widthOf(font, characterSize, toSfString(text));
}

std::vector<String> wrapText(const sf::Font& font, unsigned int characterSize, const String& text,
                             float maxWidth)
{
    std::vector<String> lines;
    std::size_t pos = 0;
    for (;;)
    {
        const std::size_t end = text.find('\n', pos);
        // Example: "a\nb" wraps "a" and then "b". A trailing '\n' adds a final empty line.
        const String line = text.substr(pos, end == String::npos ? String::npos : end - pos);
        wrapLine(font, characterSize, toSfString(line), maxWidth, lines);
        if (end == String::npos)
        {
            break;
        }
        pos = end + 1;
    }
    return lines;
}

sf::Text makeText(const sf::Font& font, unsigned int characterSize, const String& text)
{
    return sf::Text(toSfString(text), font, characterSize);
}

} // namespace gui
