/*
 * Reduces a picture to a small palette and maps pixels onto it. MedianCut counts the colours,
 * lists them as entries and repeatedly splits ranges of that list; the weighted mean of each range
 * becomes a palette colour. Remap then writes, for each pixel, the index of the closest palette
 * colour. Ordered containers and fixed tie rules make equal input give equal output.
 */
#include "assets/generator/quantise.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace tessimo::generator {

namespace {

struct Entry {
    std::array<int, 3> rgb;
    std::int64_t count;
};

// Half-open, begin included and end not. Together the boxes cover the entries without gaps or
// overlap, and a split reorders entries only inside its own range, so the other boxes stay valid.
struct Box {
    std::size_t begin, end; // a range of the entries
};

int Channel(QRgb c, int k) {
    return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c);
}

// The widest channel of a box and its extent.
std::pair<int, int> Widest(const std::vector<Entry>& entries, Box box) {
    int best = 0, range = -1;
    for (int k = 0; k < 3; ++k) {
        int lo = 255, hi = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            lo = std::min(lo, entries[i].rgb[std::size_t(k)]);
            hi = std::max(hi, entries[i].rgb[std::size_t(k)]);
        }
        // Starting from -1 accepts the first channel even at extent 0; the strict comparison lets
        // the lower channel win a tie.
        if (hi - lo > range) {
            best = k;
            range = hi - lo;
        }
    }
    return {best, range};
}

std::int64_t Count(const std::vector<Entry>& entries, Box box) {
    std::int64_t n = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        n += entries[i].count;
    }
    return n;
}

QRgb Mean(const std::vector<Entry>& entries, Box box) {
    const std::int64_t n = Count(entries, box);
    std::array<std::int64_t, 3> sum{};
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (std::size_t k = 0; k < 3; ++k) {
            sum[k] += entries[i].rgb[k] * entries[i].count;
        }
    }
    // Adding n / 2 rounds to nearest: a sum of 7 over 2 pixels gives (7 + 1) / 2 = 4. The box must
    // not be empty, or n would be 0.
    return qRgb(int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n), int((sum[2] + n / 2) / n));
}

} // namespace

QList<QRgb> MedianCut(const QImage& image, int colours) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, std::int64_t> histogram; // ordered, so the result never depends on hashing
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) >= 128) {
                // Forcing alpha to full merges pixels that differ only in their opacity into one
                // colour.
                ++histogram[line[x] | 0xff000000u];
            }
        }
    }
    std::vector<Entry> entries;
    for (const auto& [c, n] : histogram) {
        entries.push_back({{Channel(c, 0), Channel(c, 1), Channel(c, 2)}, n});
    }
    if (entries.empty()) {
        return {};
    }
    std::vector<Box> boxes{{0, entries.size()}};
    // Split the box with the largest extent times population: the one whose
    // single colour would be furthest off for the most pixels.
    while (int(boxes.size()) < colours) {
        std::size_t pick = boxes.size();
        std::int64_t bestScore = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            // For example, extent 100 with 50 pixels scores 5000 and is split before extent 200
            // with 20 pixels, which scores 4000. On a tie the earlier box wins.
            const std::int64_t score = Widest(entries, boxes[b]).second * Count(entries, boxes[b]);
            if (boxes[b].end - boxes[b].begin > 1 && score > bestScore) {
                pick = b;
                bestScore = score;
            }
        }
        // No box holds two different colours any more, so the palette stays shorter than
        // requested.
        if (pick == boxes.size()) {
            break;
        }
        const Box box = boxes[pick];
        const auto k = std::size_t(Widest(entries, box).first);
        std::sort(entries.begin() + std::ptrdiff_t(box.begin),
                  entries.begin() + std::ptrdiff_t(box.end), [k](const Entry& a, const Entry& b) {
                      // Comparing the full colour on a tie gives a total order, as the entries are
                      // distinct; std::sort alone promises nothing about equal elements.
                      return a.rgb[k] != b.rgb[k] ? a.rgb[k] < b.rgb[k] : a.rgb < b.rgb;
                  });
        // Cut at the weighted median, leaving at least one entry on each side.
        const std::int64_t half = Count(entries, box) / 2;
        std::int64_t seen = 0;
        std::size_t cut = box.begin + 1;
        // Stopping short of the last entry keeps the right side filled: counts 1, 1, 8 have half
        // 5, seen only gets to 2, and the cut falls before the 8.
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            seen += entries[i].count;
            cut = i + 1;
            if (seen >= half) {
                break;
            }
        }
        boxes[pick] = {box.begin, cut};
        boxes.push_back({cut, box.end});
    }
    QList<QRgb> palette;
    for (const Box& box : boxes) {
        palette.append(Mean(entries, box));
    }
    return palette;
}

QImage Remap(const QImage& image, const QList<QRgb>& palette) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage out(argb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    // Remembers the answer per colour, so the palette is searched once for each distinct pixel
    // value. Indices are stored as uchar, which limits the palette to 256 entries.
    QHash<QRgb, uchar> nearest;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* to = out.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = line[x];
            auto found = nearest.constFind(c);
            if (found == nearest.constEnd()) {
                int best = 0;
                // Larger than any possible distance, which is at most 3 * 255 * 255 = 195075.
                int bestDistance = 1 << 30;
                for (int i = 0; i < palette.size(); ++i) {
                    const int dr = qRed(c) - qRed(palette[i]);
                    const int dg = qGreen(c) - qGreen(palette[i]);
                    const int db = qBlue(c) - qBlue(palette[i]);
                    const int d = dr * dr + dg * dg + db * db;
                    if (d < bestDistance) {
                        best = i;
                        bestDistance = d;
                    }
                }
                found = nearest.insert(c, uchar(best));
            }
            to[x] = *found;
        }
    }
    return out;
}

} // namespace tessimo::generator
