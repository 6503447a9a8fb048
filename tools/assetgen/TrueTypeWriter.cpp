/*
 * Turns the pixel font into a complete TrueType file in memory. traceOutlines turns each glyph's
 * bitmap into closed corner-point contours. buildTrueTypeFont scales those contours by
 * unitsPerPixel and encodes them one by one with encodeGlyph into glyf, recording loca offsets,
 * horizontal metrics and overall bounds as it goes. It then assembles the fixed head, hhea, maxp,
 * OS/2 and post tables alongside nameTable and cmapTable. Every integer goes out big-endian
 * through Bytes, and checksum serves both the per-table directory sums and the whole-file
 * adjustment, which is patched into head only after every other byte is in place.
 */
#include "tools/assetgen/TrueTypeWriter.hpp"

#include "tools/assetgen/PixelFont.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace assetgen
{
namespace
{

// Appends big-endian integers to data; each writer keeps only the low bits of its argument, so
// u8(0x1234) adds 0x34 and u16 writes bits 15..8 then bits 7..0.
class Bytes
{
public:
    void u8(std::uint32_t v) { data.push_back(static_cast<std::uint8_t>(v)); }
    void u16(std::uint32_t v)
    {
        u8(v >> 8);
        u8(v);
    }
    // Negative values wrap through int16 to their two's complement, so -128 becomes the bytes 0xFF
    // 0x80.
    void i16(int v) { u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))); }
    void u32(std::uint32_t v)
    {
        u16(v >> 16);
        u16(v & 0xFFFF);
    }
    // Copies exactly four characters with no terminator, so the tag must hold at least four.
    void tag(const char* t)
    {
        for (int i = 0; i < 4; ++i)
        {
            u8(static_cast<std::uint8_t>(t[i]));
        }
    }
    void append(const std::vector<std::uint8_t>& other)
    {
        data.insert(data.end(), other.begin(), other.end());
    }
    // Zero-fills up to the next multiple of four; data that is already aligned gets nothing.
    void pad4()
    {
        while (data.size() % 4 != 0)
        {
            u8(0);
        }
    }
    std::size_t size() const { return data.size(); }

    std::vector<std::uint8_t> data;
};

// Sums the bytes as big-endian 32-bit words modulo 2^32 and treats a short final word as
// zero-padded, so a table gives the same sum with or without the padding later added to the file.
std::uint32_t checksum(const std::vector<std::uint8_t>& d)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < d.size(); i += 4)
    {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
        {
            word = (word << 8) | (i + k < d.size() ? d[i + k] : 0u);
        }
        sum += word;
    }
    return sum;
}

struct Glyph
{
    std::vector<Contour> contours;
    int advance = 0;
};

struct Box
{
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// Starts from ±2^30 sentinels so the first point sets every side; a glyph with no contours gets an
// all-zero box instead of the sentinels.
Box boundsOf(const Glyph& g)
{
    Box b{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    for (const auto& c : g.contours)
    {
        for (const auto& [x, y] : c)
        {
            b.xMin = std::min(b.xMin, x);
            b.yMin = std::min(b.yMin, y);
            b.xMax = std::max(b.xMax, x);
            b.yMax = std::max(b.yMax, y);
        }
    }
    if (g.contours.empty())
    {
        b = {};
    }
    return b;
}

// Writes a simple glyf record: contour count, bounding box, last point index of each contour, an
// empty instruction block, one flag byte per point, then all x deltas and all y deltas. A glyph
// with no contours yields no bytes, which loca expresses as two equal offsets.
std::vector<std::uint8_t> encodeGlyph(const Glyph& g)
{
    Bytes out;
    if (g.contours.empty())
    {
        return {};
    }
    const Box b = boundsOf(g);
    out.i16(static_cast<int>(g.contours.size()));
    out.i16(b.xMin);
    out.i16(b.yMin);
    out.i16(b.xMax);
    out.i16(b.yMax);
    // Contour ends are cumulative last indices: contours of 4 and 8 points give 3 and 11.
    int end = -1;
    for (const auto& c : g.contours)
    {
        end += static_cast<int>(c.size());
        out.u16(static_cast<std::uint32_t>(end));
    }
    out.u16(0); // no instructions: the outlines already sit on the pixel grid
    std::size_t points = 0;
    for (const auto& c : g.contours)
    {
        points += c.size();
    }
    // Flag 0x01 without the short-vector or repeat bits makes every coordinate a full int16 delta.
    for (std::size_t i = 0; i < points; ++i)
    {
        out.u8(0x01); // on-curve, long coordinates
    }
    // Each delta is taken from the previous point even across contour boundaries, and the first
    // from 0, so (384,0),(384,256) store x deltas 384 and 0.
    int last = 0;
    for (const auto& c : g.contours)
    {
        for (const auto& p : c)
        {
            out.i16(p.first - last);
            last = p.first;
        }
    }
    last = 0;
    for (const auto& c : g.contours)
    {
        for (const auto& p : c)
        {
            out.i16(p.second - last);
            last = p.second;
        }
    }
    // Keeps every glyph's start offset in glyf a multiple of four.
    out.pad4();
    return out.data;
}

// Builds a format 0 name table with six Windows Unicode, US English records, IDs 1 to 6. Each
// string becomes UTF-16BE by widening each byte, so only ASCII text keeps its meaning.
std::vector<std::uint8_t> nameTable(const FontMetrics& m)
{
    const std::vector<std::pair<int, std::string>> names{
        {1, m.familyName}, {2, "Regular"},       {3, m.familyName + " Regular"},
        {4, m.familyName}, {5, "Version 1.000"}, {6, m.familyName}};
    Bytes strings;
    Bytes records;
    for (const auto& [id, text] : names)
    {
        const std::size_t offset = strings.size();
        for (char ch : text)
        {
            strings.u16(static_cast<unsigned char>(ch));
        }
        records.u16(3);
        records.u16(1);
        records.u16(0x409);
        records.u16(static_cast<std::uint32_t>(id));
        // Lengths are in bytes, two per character, and offsets count from the start of the string
        // storage.
        records.u16(static_cast<std::uint32_t>(text.size() * 2));
        records.u16(static_cast<std::uint32_t>(offset));
    }
    Bytes t;
    t.u16(0);
    t.u16(static_cast<std::uint32_t>(names.size()));
    // String storage begins after the 6-byte header and 12 bytes per record: 6 + 6 * 12 = 78.
    t.u16(static_cast<std::uint32_t>(6 + records.size()));
    t.append(records.data);
    t.append(strings.data);
    return t.data;
}

// Character c in first..last maps to glyph c + (firstGlyph - first) through idDelta, so first
// lands on firstGlyph and the rest follow in order. The second segment is the 0xFFFF terminator
// that format 4 requires; its delta of 1 wraps it to glyph 0.
std::vector<std::uint8_t> cmapTable(int firstGlyph)
{
    // One format 4 subtable for the printable ASCII range, shared by the
    // Unicode and the Windows platform records.
    Bytes sub;
    const int segments = 2;
    // Length is 16 + 2 * 8 = 32 bytes; the zero after it is the language field. The segment arrays
    // follow as endCode, a zero pad, startCode, idDelta and idRangeOffset.
    sub.u16(4);
    sub.u16(16 + segments * 8);
    sub.u16(0);
    sub.u16(segments * 2);
    sub.u16(4); // searchRange = 2 * 2^floor(log2(2))
    sub.u16(1);
    sub.u16(0);
    sub.u16(static_cast<unsigned char>(PixelFont::last));
    sub.u16(0xFFFF);
    sub.u16(0);
    sub.u16(static_cast<unsigned char>(PixelFont::first));
    sub.u16(0xFFFF);
    sub.i16(firstGlyph - PixelFont::first);
    sub.i16(1);
    sub.u16(0);
    sub.u16(0);
    // Two encoding records follow, platform 0 encoding 3 and platform 3 encoding 1. Both point at
    // offset 20: the 4-byte header plus two 8-byte records.
    Bytes t;
    t.u16(0);
    t.u16(2);
    t.u16(0);
    t.u16(3);
    t.u32(20);
    t.u16(3);
    t.u16(1);
    t.u32(20);
    t.append(sub.data);
    return t.data;
}

// Drops every point whose neighbours on the cyclic loop lie on a straight line through it, leaving
// only corners. For (0,0),(0,1),(0,2) the middle point's cross product is 0*1 - 1*0 = 0, so it
// goes. An empty loop returns empty.
std::vector<std::pair<int, int>> simplify(const std::vector<std::pair<int, int>>& loop)
{
    std::vector<std::pair<int, int>> out;
    const std::size_t n = loop.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        const auto& a = loop[(i + n - 1) % n];
        const auto& b = loop[i];
        const auto& c = loop[(i + 1) % n];
        const long cross = static_cast<long>(b.first - a.first) * (c.second - b.second) -
                           static_cast<long>(b.second - a.second) * (c.first - b.first);
        if (cross != 0)
        {
            out.push_back(b);
        }
    }
    return out;
}

} // namespace

// Row 0 of the input is the top, so it spans y = h-1..h and the bottom row sits on y = 0. Each lit
// pixel adds a unit edge on every side that faces an unlit or out-of-range neighbour, and rows may
// differ in width because lit checks each row's own size. A lone pixel in a 1x1 bitmap gives the
// loop (0,0),(0,1),(1,1),(1,0).
std::vector<Contour> traceOutlines(const std::vector<std::vector<bool>>& ink)
{
    const int h = static_cast<int>(ink.size());
    auto lit = [&](int x, int row)
    {
        return row >= 0 && row < h && x >= 0 &&
               x < static_cast<int>(ink[static_cast<std::size_t>(row)].size()) &&
               ink[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)];
    };
    // Directed boundary edges, ink on the right-hand side (clockwise with y up).
    std::multimap<std::pair<int, int>, std::pair<int, int>> edges;
    for (int row = 0; row < h; ++row)
    {
        const int y0 = h - 1 - row;
        const int y1 = y0 + 1;
        for (int x = 0; x < static_cast<int>(ink[static_cast<std::size_t>(row)].size()); ++x)
        {
            if (!lit(x, row))
            {
                continue;
            }
            if (!lit(x - 1, row))
            {
                edges.insert({{x, y0}, {x, y1}});
            }
            if (!lit(x, row - 1))
            {
                edges.insert({{x, y1}, {x + 1, y1}});
            }
            if (!lit(x + 1, row))
            {
                edges.insert({{x + 1, y1}, {x + 1, y0}});
            }
            if (!lit(x, row + 1))
            {
                edges.insert({{x + 1, y0}, {x, y0}});
            }
        }
    }
    std::vector<Contour> contours;
    // Each loop starts from the smallest remaining start point in the multimap's order and
    // consumes every edge it follows, so the outer loop ends once every edge belongs to a contour.
    while (!edges.empty())
    {
        Contour loop;
        auto it = edges.begin();
        const auto start = it->first;
        auto from = it->first;
        auto to = it->second;
        edges.erase(it);
        loop.push_back(from);
        // The start point is pushed once at the beginning, so it is not repeated when the chain
        // returns to it.
        while (to != start)
        {
            const int dx = to.first - from.first;
            const int dy = to.second - from.second;
            auto [lo, hi] = edges.equal_range(to);
            // When the current end has no outgoing edge, the function throws logic_error instead
            // of returning an unclosed contour.
            if (lo == hi)
            {
                throw std::logic_error("open outline");
            }
            // Where two ink pixels touch only at a corner, turn right so each
            // stays its own contour.
            auto pick = lo;
            for (auto e = lo; e != hi; ++e)
            {
                const int ex = e->second.first - to.first;
                const int ey = e->second.second - to.second;
                // With y up, a negative cross product of the incoming and outgoing directions is a
                // clockwise (right) turn. If no edge qualifies, the first edge in the range is
                // taken.
                if (dx * ey - dy * ex < 0)
                {
                    pick = e;
                }
            }
            from = to;
            to = pick->second;
            edges.erase(pick);
            loop.push_back(from);
        }
        contours.push_back(simplify(loop));
    }
    return contours;
}

std::vector<std::uint8_t> buildTrueTypeFont(const FontMetrics& m)
{
    // upem is glyphHeight * p, so one glyph cell exactly fills the em.
    const int p = unitsPerPixel;
    const int upem = PixelFont::glyphHeight * p;

    std::vector<Glyph> glyphs;
    {
        // .notdef: a hollow box.
        std::vector<std::vector<bool>> ink(5, std::vector<bool>(3, true));
        // Clearing the middle column of rows 1..3 in a 3x5 block leaves a one-pixel frame, which
        // traces to an outer contour plus a hole.
        for (int r = 1; r < 4; ++r)
        {
            ink[static_cast<std::size_t>(r)][1] = false;
        }
        Glyph g{traceOutlines(ink), PixelFont::advance * p};
        glyphs.push_back(g);
    }
    // Glyphs follow .notdef in character order, so character c gets index c - first + 1, which is
    // why cmapTable is passed 1.
    for (char c = PixelFont::first; c <= PixelFont::last; ++c)
    {
        std::vector<std::vector<bool>> ink(PixelFont::glyphHeight, std::vector<bool>(PixelFont::glyphWidth));
        for (int y = 0; y < PixelFont::glyphHeight; ++y)
        {
            for (int x = 0; x < PixelFont::glyphWidth; ++x)
            {
                ink[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = PixelFont::pixel(c, x, y);
            }
        }
        glyphs.push_back({traceOutlines(ink), PixelFont::advance * p});
    }
    // Scaling after tracing keeps every corner on a multiple of p: a corner at (3,5) becomes
    // (384,640).
    for (auto& g : glyphs)
    {
        for (auto& contour : g.contours)
        {
            for (auto& pt : contour)
            {
                pt.first *= p;
                pt.second *= p;
            }
        }
    }

    Bytes glyf;
    Bytes loca;
    Bytes hmtx;
    int maxPoints = 0;
    int maxContours = 0;
    Box fontBox{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    for (const auto& g : glyphs)
    {
        // Each loca entry is the glyph's start in glyf, taken before appending. The extra entry
        // after the loop closes the last glyph, giving numGlyphs + 1 offsets.
        loca.u32(static_cast<std::uint32_t>(glyf.size()));
        glyf.append(encodeGlyph(g));
        const Box b = boundsOf(g);
        // One advance and left-side-bearing pair per glyph, with the bearing set to the glyph's
        // xMin.
        hmtx.u16(static_cast<std::uint32_t>(g.advance));
        hmtx.i16(b.xMin);
        int points = 0;
        for (const auto& c : g.contours)
        {
            points += static_cast<int>(c.size());
        }
        maxPoints = std::max(maxPoints, points);
        maxContours = std::max(maxContours, static_cast<int>(g.contours.size()));
        // Empty glyphs leave the font box alone; .notdef always has contours, so the sentinels are
        // always replaced.
        if (!g.contours.empty())
        {
            fontBox.xMin = std::min(fontBox.xMin, b.xMin);
            fontBox.yMin = std::min(fontBox.yMin, b.yMin);
            fontBox.xMax = std::max(fontBox.xMax, b.xMax);
            fontBox.yMax = std::max(fontBox.yMax, b.yMax);
        }
    }
    loca.u32(static_cast<std::uint32_t>(glyf.size()));
    const int numGlyphs = static_cast<int>(glyphs.size());
    const int advance = PixelFont::advance * p;
    const int ascent = m.ascent * p;
    const int descent = m.descent * p;
    const int lineGap = m.lineGap * p;

    Bytes head;
    head.u32(0x00010000);
    head.u32(0x00010000);
    head.u32(0); // checkSumAdjustment, patched below
    head.u32(0x5F0F3CF5);
    head.u16(0x000B); // baseline at 0, lsb at 0, integer scaling
    head.u16(static_cast<std::uint32_t>(upem));
    head.u32(0); // created and modified stay zero so the bytes never change
    head.u32(0);
    head.u32(0);
    head.u32(0);
    head.i16(fontBox.xMin);
    head.i16(fontBox.yMin);
    head.i16(fontBox.xMax);
    head.i16(fontBox.yMax);
    // macStyle 0, lowestRecPPEM 5 and fontDirectionHint 2; the field after the loca format is
    // glyphDataFormat 0.
    head.u16(0);
    head.u16(5);
    head.i16(2);
    head.i16(1); // long loca offsets
    head.i16(0);

    Bytes hhea;
    hhea.u32(0x00010000);
    hhea.i16(ascent);
    // The descender is stored negative: a descent of 1 pixel becomes -128.
    hhea.i16(-descent);
    hhea.i16(lineGap);
    hhea.u16(static_cast<std::uint32_t>(advance));
    // Minimum left bearing 0, minimum right bearing advance minus the widest xMax, xMaxExtent
    // equal to the font's xMax, and a vertical caret (rise 1, run 0).
    hhea.i16(0);
    hhea.i16(advance - fontBox.xMax);
    hhea.i16(fontBox.xMax);
    hhea.i16(1);
    hhea.i16(0);
    hhea.i16(0);
    for (int i = 0; i < 4; ++i)
    {
        hhea.i16(0);
    }
    hhea.i16(0);
    // numberOfHMetrics covers every glyph, matching the one hmtx pair written per glyph.
    hhea.u16(static_cast<std::uint32_t>(numGlyphs));

    Bytes maxp;
    // Version 1.0 maxp, 32 bytes: the point and contour maxima, zero composite counts, two zones,
    // then eight instruction and component limits left at zero, since encodeGlyph writes no
    // instructions or composites.
    maxp.u32(0x00010000);
    maxp.u16(static_cast<std::uint32_t>(numGlyphs));
    maxp.u16(static_cast<std::uint32_t>(maxPoints));
    maxp.u16(static_cast<std::uint32_t>(maxContours));
    maxp.u16(0);
    maxp.u16(0);
    maxp.u16(2);
    for (int i = 0; i < 8; ++i)
    {
        maxp.u16(0);
    }

    Bytes os2;
    os2.u16(4);
    os2.i16(advance);
    os2.u16(400);
    os2.u16(5);
    os2.u16(0);
    // Sub- and superscript boxes are three fifths of the em, offset one and two pixels. The
    // strikeout is one pixel thick, two pixels up.
    const int sub = upem * 3 / 5;
    os2.i16(sub);
    os2.i16(sub);
    os2.i16(0);
    os2.i16(p);
    os2.i16(sub);
    os2.i16(sub);
    os2.i16(0);
    os2.i16(2 * p);
    os2.i16(p);
    os2.i16(2 * p);
    os2.i16(0);
    for (int i = 0; i < 10; ++i)
    {
        os2.u8(0);
    }
    os2.u32(1); // Basic Latin
    os2.u32(0);
    os2.u32(0);
    os2.u32(0);
    os2.tag("HEDS");
    os2.u16(0x40 | 0x80); // regular; line spacing from the typographic metrics
    os2.u16(static_cast<unsigned char>(PixelFont::first));
    os2.u16(static_cast<unsigned char>(PixelFont::last));
    // The typographic descender is signed negative, while usWinDescent below is stored positive.
    os2.i16(ascent);
    os2.i16(-descent);
    os2.i16(lineGap);
    os2.u16(static_cast<std::uint32_t>(ascent));
    os2.u16(static_cast<std::uint32_t>(descent));
    os2.u32(1); // Latin 1 code page
    os2.u32(0);
    // x-height and cap height are fixed at five pixels, whatever m.ascent is.
    os2.i16(5 * p);
    os2.i16(5 * p);
    os2.u16(0);
    os2.u16(' ');
    os2.u16(0);

    Bytes post;
    // Format 3.0 post stores no glyph names; the underline is one pixel thick, one pixel below the
    // baseline.
    post.u32(0x00030000);
    post.u32(0);
    post.i16(-p);
    post.i16(p);
    post.u32(1); // monospaced
    for (int i = 0; i < 4; ++i)
    {
        post.u32(0);
    }

    // Tags are in ascending byte order, with uppercase 'OS/2' sorting before the lowercase tags.
    // The same order sets both the directory and the layout of the table data.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> tables{
        {"OS/2", os2.data},     {"cmap", cmapTable(1)}, {"glyf", glyf.data}, {"head", head.data},
        {"hhea", hhea.data},    {"hmtx", hmtx.data},    {"loca", loca.data}, {"maxp", maxp.data},
        {"name", nameTable(m)}, {"post", post.data}};

    const auto numTables = static_cast<std::uint32_t>(tables.size());
    // entrySelector ends as floor(log2(numTables)): for 10 tables it stops at 3, giving a
    // searchRange of 128 and a rangeShift of 160 - 128 = 32.
    std::uint32_t entrySelector = 0;
    while ((2u << entrySelector) <= numTables)
    {
        ++entrySelector;
    }
    const std::uint32_t searchRange = (1u << entrySelector) * 16;
    Bytes font;
    font.u32(0x00010000);
    font.u16(numTables);
    font.u16(searchRange);
    font.u16(entrySelector);
    font.u16(numTables * 16 - searchRange);
    // Data starts after the 12-byte header and the 16-byte directory entries, at 172 for ten
    // tables. Each offset then advances by the table size rounded up to four, matching the pad4
    // after each append.
    std::size_t offset = 12 + 16 * tables.size();
    std::size_t headOffset = 0;
    for (const auto& [tag, data] : tables)
    {
        font.tag(tag);
        // Sums are taken over unpadded data, which equals the padded sum because of checksum's
        // zero fill. The head sum is taken while checkSumAdjustment is still zero.
        font.u32(checksum(data));
        font.u32(static_cast<std::uint32_t>(offset));
        font.u32(static_cast<std::uint32_t>(data.size()));
        if (std::string_view(tag) == "head")
        {
            headOffset = offset;
        }
        offset += (data.size() + 3) / 4 * 4;
    }
    for (const auto& [tag, data] : tables)
    {
        font.append(data);
        font.pad4();
    }
    // Sums the whole file with the adjustment field still zero, then writes the result big-endian
    // at head offset 8 (after version and revision), so the file's total sum comes to 0xB1B0AFBA.
    const std::uint32_t adjustment = 0xB1B0AFBAu - checksum(font.data);
    for (int i = 0; i < 4; ++i)
    {
        font.data[headOffset + 8 + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(adjustment >> (24 - 8 * i));
    }
    return font.data;
}

} // namespace assetgen
