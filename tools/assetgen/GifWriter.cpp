/*
 * Encodes equally sized frames as one GIF in memory, with a single palette for all of them. encode
 * checks the sizes, then choosePalette reads every frame before any byte is written, because the
 * colour table precedes the images. Each frame is then mapped to palette indices through its
 * colour bins and compressed by writeLzw, which finds repeated strings in CodeTable and sends
 * codes through BitWriter. No state survives between calls, and each frame starts with an empty
 * string table.
 */
#include "tools/assetgen/GifWriter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

// Colours are counted in 5-bit-per-channel bins; a bin is plenty of precision for
// show graphics and keeps the palette search and the pixel lookup cheap.
constexpr int BinCount = 32 * 32 * 32;

// Keeps the top 5 bits of each channel, red highest: (255, 128, 8) gives 31, 16, 1 and so bin
// 32257.
int binOf(QRgb c)
{
    return ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3);
}

struct Bin {
    // Remembers the bin number after sorting has moved the entry.
    int index = 0;
    int rgb[3] = { 0, 0, 0 }; // bin coordinates, 0..31 per channel
    uint64_t count = 0;
    // Sums of the full 8-bit values, so averages are finer than the bin steps.
    uint64_t sum[3] = { 0, 0, 0 };
};

// The boxes divide the bin list into ranges that do not overlap, end excluded, so sorting inside
// one box leaves the others intact.
struct Box {
    size_t begin = 0, end = 0; // range of bins
    uint64_t count = 0;
    int axis = 0;
    int range = 0; // extent along axis, in bins
};

Box makeBox(const std::vector<Bin>& bins, size_t begin, size_t end)
{
    // Starting at -1 lets a single bin end up with range 0, while an empty range keeps -1; neither
    // can be split.
    Box box { begin, end, 0, 0, -1 };
    int lo[3] = { 31, 31, 31 }, hi[3] = { 0, 0, 0 };
    for (size_t i = begin; i < end; ++i) {
        box.count += bins[i].count;
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], bins[i].rgb[a]);
            hi[a] = std::max(hi[a], bins[i].rgb[a]);
        }
    }
    for (int a = 0; a < 3; ++a)
        if (hi[a] - lo[a] > box.range) {
            box.range = hi[a] - lo[a];
            box.axis = a;
        }
    return box;
}

// With fewer than 256 boxes the remaining colours stay zero, and no index refers to them.
struct Palette {
    std::array<QRgb, 256> colours {};
    std::vector<uint8_t> indexOfBin; // BinCount entries
};

// Median cut over the used bins: a picture of at most 256 bins keeps every colour
// exactly; beyond that the boxes follow where the pixels are.
Palette choosePalette(const QVector<GifFrame>& frames)
{
    std::vector<Bin> table(BinCount);
    for (const GifFrame& frame : frames) {
        const QImage img = frame.image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                Bin& b = table[size_t(binOf(line[x]))];
                ++b.count;
                b.sum[0] += qRed(line[x]);
                b.sum[1] += qGreen(line[x]);
                b.sum[2] += qBlue(line[x]);
            }
        }
    }
    std::vector<Bin> bins;
    for (int i = 0; i < BinCount; ++i) {
        if (!table[size_t(i)].count)
            continue;
        Bin b = table[size_t(i)];
        b.index = i;
        b.rgb[0] = i >> 10;
        b.rgb[1] = (i >> 5) & 31;
        b.rgb[2] = i & 31;
        bins.push_back(b);
    }

    std::vector<Box> boxes { makeBox(bins, 0, bins.size()) };
    while (boxes.size() < 256) {
        // Split the box that holds the most pixels times its spread.
        int pick = -1;
        double best = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const double score = double(boxes[i].count) * boxes[i].range;
            // The comparison is strict, so equal scores go to the earlier box. When no box can be
            // split, pick stays -1 and the palette ends up shorter.
            if (boxes[i].end - boxes[i].begin > 1 && boxes[i].range > 0 && score > best) {
                best = score;
                pick = int(i);
            }
        }
        if (pick < 0)
            break;
        // A copy, because its slot is overwritten below while box.end is still needed for the
        // second half.
        const Box box = boxes[size_t(pick)];
        const int axis = box.axis;
        std::sort(bins.begin() + long(box.begin), bins.begin() + long(box.end),
            [axis](const Bin& a, const Bin& b) { return a.rgb[axis] < b.rgb[axis]; });
        uint64_t seen = 0;
        // The cut goes after the bin where half the pixels are reached, but always before the last
        // bin, so both halves get at least one. Counts 1, 1, 8 never reach half within the loop
        // and are cut after the second bin.
        size_t cut = box.begin + 1;
        for (size_t i = box.begin; i < box.end - 1; ++i) {
            seen += bins[i].count;
            cut = i + 1;
            if (seen * 2 >= box.count)
                break;
        }
        boxes[size_t(pick)] = makeBox(bins, box.begin, cut);
        boxes.push_back(makeBox(bins, cut, box.end));
    }

    Palette p;
    for (size_t i = 0; i < boxes.size(); ++i) {
        uint64_t sum[3] = { 0, 0, 0 };
        for (size_t b = boxes[i].begin; b < boxes[i].end; ++b)
            for (int a = 0; a < 3; ++a)
                sum[a] += bins[b].sum[a];
        const uint64_t n = std::max<uint64_t>(1, boxes[i].count);
        p.colours[i] = qRgb(int(sum[0] / n), int(sum[1] / n), int(sum[2] / n));
    }
    p.indexOfBin.assign(BinCount, 0);
    // Each used bin takes the nearest palette colour, which may come from another box than its
    // own. Differences in green weigh most and in blue least. Empty bins were dropped above, so no
    // count is zero here.
    for (const Bin& b : bins) {
        const long r = long(b.sum[0] / b.count), g = long(b.sum[1] / b.count), bl = long(b.sum[2] / b.count);
        int best = 0;
        long bestDist = -1;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const long dr = r - qRed(p.colours[i]), dg = g - qGreen(p.colours[i]), db = bl - qBlue(p.colours[i]);
            const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (bestDist < 0 || d < bestDist) {
                bestDist = d;
                best = int(i);
            }
        }
        p.indexOfBin[size_t(b.index)] = uint8_t(best);
    }
    return p;
}

// Packs codes of varying width into bytes, lowest bit first, and bytes into blocks of up to 255
// with a length in front. Codes 256 and 5 at 9 bits each give the bytes 00 and 0B and leave 2 bits
// waiting.
class BitWriter {
public:
    explicit BitWriter(QByteArray& out)
        : m_out(out)
    {
    }
    void write(int code, int bits)
    {
        // At most 7 bits wait here and a code has at most 12, so 32 bits are ample.
        m_acc |= uint32_t(code) << m_used;
        m_used += bits;
        while (m_used >= 8) {
            push(uint8_t(m_acc & 0xFF));
            m_acc >>= 8;
            m_used -= 8;
        }
    }
    // Flushes the last partial byte and the pending sub-block, then the block terminator.
    void finish()
    {
        if (m_used > 0)
            push(uint8_t(m_acc & 0xFF));
        m_acc = 0;
        m_used = 0;
        flushBlock();
        m_out.append(char(0));
    }

private:
    void push(uint8_t byte)
    {
        m_block[m_blockLen++] = byte;
        if (m_blockLen == 255)
            flushBlock();
    }
    void flushBlock()
    {
        // An empty block would be a lone zero byte, which readers take for the end of the data.
        if (!m_blockLen)
            return;
        m_out.append(char(m_blockLen));
        m_out.append(reinterpret_cast<const char*>(m_block.data()), m_blockLen);
        m_blockLen = 0;
    }

    QByteArray& m_out;
    uint32_t m_acc = 0;
    int m_used = 0;
    std::array<uint8_t, 255> m_block {};
    int m_blockLen = 0;
};

// String table of the LZW coder: (prefix code, next index) -> code, open addressing.
class CodeTable {
public:
    CodeTable() { clear(); }
    // Only the keys are reset; old codes cannot be reached without a matching key.
    void clear() { std::fill(m_keys.begin(), m_keys.end(), 0u); }
    int find(int prefix, uint8_t next) const
    {
        const uint32_t key = keyOf(prefix, next);
        // The search ends because free slots always remain: between two clears at most 3838 codes,
        // 258 to 4095, are added.
        for (uint32_t slot = hash(key);; slot = (slot + 1) & Mask) {
            if (m_keys[slot] == 0)
                return -1;
            if (m_keys[slot] == key)
                return m_codes[slot];
        }
    }
    void add(int prefix, uint8_t next, int code)
    {
        // Does not look for duplicates; writeLzw adds a pair only after find has failed for it.
        const uint32_t key = keyOf(prefix, next);
        uint32_t slot = hash(key);
        while (m_keys[slot] != 0)
            slot = (slot + 1) & Mask;
        m_keys[slot] = key;
        m_codes[slot] = uint16_t(code);
    }

private:
    static constexpr uint32_t Size = 16384; // well above the 4096 codes a table can hold
    static constexpr uint32_t Mask = Size - 1;
    // The added 1 keeps every key above 0, which marks a free slot. Without it, prefix 0 followed
    // by 0 would look free.
    static uint32_t keyOf(int prefix, uint8_t next) { return ((uint32_t(prefix) << 8) | next) + 1; }
    // The shift leaves the top 14 bits of the product, 0 to 16383, one value per slot.
    static uint32_t hash(uint32_t key) { return (key * 2654435761u) >> 18 & Mask; }
    std::array<uint32_t, Size> m_keys {};
    std::array<uint16_t, Size> m_codes {};
};

// Extends the current string as long as the table knows it, then writes its code, stores the
// longer string and starts again from the pixel that did not fit. Pixels 7, 7, 7 become 7 and 258,
// the code just made for the pair.
void writeLzw(QByteArray& out, const std::vector<uint8_t>& pixels)
{
    constexpr int MinCodeSize = 8;
    constexpr int ClearCode = 1 << MinCodeSize;
    constexpr int EndCode = ClearCode + 1;
    out.append(char(MinCodeSize));
    BitWriter bits(out);
    CodeTable table;
    int codeSize = MinCodeSize + 1;
    // Codes 256 and 257 are reserved, so the first string gets 258.
    int lastCode = EndCode;
    bits.write(ClearCode, codeSize);
    int current = -1;
    for (uint8_t px : pixels) {
        if (current < 0) {
            current = px;
            continue;
        }
        const int found = table.find(current, px);
        if (found >= 0) {
            current = found;
            continue;
        }
        bits.write(current, codeSize);
        table.add(current, px, ++lastCode);
        // Storing code 512 widens the codes from 9 to 10 bits, and so on up to 12.
        if (lastCode >= (1 << codeSize))
            ++codeSize;
        // 4095 is the last code that fits in 12 bits. The clear code goes out before codeSize is
        // reset, because the reader still expects the old width.
        if (lastCode == 4095) {
            bits.write(ClearCode, codeSize);
            table.clear();
            codeSize = MinCodeSize + 1;
            lastCode = EndCode;
        }
        current = px;
    }
    if (current >= 0)
        bits.write(current, codeSize);
    bits.write(ClearCode, codeSize);
    bits.write(EndCode, MinCodeSize + 1);
    bits.finish();
}

void put16(QByteArray& out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

} // namespace

// Returns an empty array if there are no frames, if a side is zero or above 65535, or if any frame
// differs in size from the first.
QByteArray GifWriter::encode(const QVector<GifFrame>& frames, int loopCount)
{
    if (frames.isEmpty())
        return {};
    const QSize size = frames.first().image.size();
    if (size.isEmpty() || size.width() > 0xFFFF || size.height() > 0xFFFF)
        return {};
    for (const GifFrame& f : frames)
        if (f.image.size() != size)
            return {};

    const Palette palette = choosePalette(frames);
    QByteArray out("GIF89a");
    put16(out, size.width());
    put16(out, size.height());
    out.append(char(0xF7)); // global table of 256 entries, 8 bits per primary
    out.append(char(0)); // background colour index
    out.append(char(0)); // square pixels
    // All 256 entries are written, used or not, because the header byte above announces that many.
    for (QRgb c : palette.colours) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // A negative count leaves the loop block out.
    if (loopCount >= 0) {
        out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
        put16(out, loopCount);
        out.append(char(0));
    }

    std::vector<uint8_t> indices(size_t(size.width()) * size.height());
    for (const GifFrame& frame : frames) {
        out.append("\x21\xF9\x04", 3);
        out.append(char(1 << 2)); // leave the frame in place; no transparency
        // Milliseconds rounded to hundredths of a second: 80 becomes 8, and 5 becomes 1, which is
        // raised to the minimum of 2.
        put16(out, std::clamp((frame.delayMs + 5) / 10, 2, 0xFFFF));
        out.append(char(0));
        out.append(char(0));

        out.append(char(0x2C));
        put16(out, 0);
        put16(out, 0);
        put16(out, size.width());
        put16(out, size.height());
        out.append(char(0)); // no local table, not interlaced

        // The same conversion as in choosePalette, so every pixel falls into a bin that was
        // counted there and has a colour assigned.
        const QImage img = frame.image.convertToFormat(QImage::Format_RGB32);
        size_t i = 0;
        for (int y = 0; y < img.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                indices[i++] = palette.indexOfBin[binOf(line[x])];
        }
        writeLzw(out, indices);
    }
    out.append(char(0x3B));
    return out;
}
