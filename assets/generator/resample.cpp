/*
 * Shrinks a picture by averaging areas. Weights works out, for one axis, which source pixels a
 * target pixel overlaps and by how much; Reduce uses that table for both rows and columns and
 * multiplies the two weights.
 */
#include "assets/generator/resample.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace tessimo::generator {

namespace {

// Source index and weight of each source pixel under target pixel j, counting a
// source pixel as `to` units long and a target pixel as `from` units long.
std::vector<std::vector<std::pair<int, int>>> Weights(int from, int to) {
    std::vector<std::vector<std::pair<int, int>>> all(static_cast<std::size_t>(to));
    for (int j = 0; j < to; ++j) {
        const int begin = j * from;
        const int end = begin + from;
        for (int i = begin / to; i * to < end; ++i) {
            // From 3 to 2 pixels, target 0 spans 0 to 3 and takes source 0 with weight 2 and
            // source 1 with weight 1; target 1 takes 1 and 2 with weights 1 and 2. The weights of
            // a target pixel add up to `from`.
            const int overlap = std::min(end, (i + 1) * to) - std::max(begin, i * to);
            if (overlap > 0) {
                all[std::size_t(j)].emplace_back(i, overlap);
            }
        }
    }
    return all;
}

} // namespace

QImage Reduce(const QImage& source, int size) {
    const QImage src = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The width stands for both axes, so the source must be square.
    const int from = src.width();
    const auto weights = Weights(from, size);
    const std::int64_t total = std::int64_t(from) * from;
    QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size; ++x) {
            std::int64_t sum[4] = {0, 0, 0, 0};
            for (const auto& [sy, wy] : weights[std::size_t(y)]) {
                const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
                for (const auto& [sx, wx] : weights[std::size_t(x)]) {
                    const QRgb c = in[sx];
                    const std::int64_t w = std::int64_t(wx) * wy;
                    sum[0] += qAlpha(c) * w;
                    sum[1] += qRed(c) * w;
                    sum[2] += qGreen(c) * w;
                    sum[3] += qBlue(c) * w;
                }
            }
            int v[4];
            for (int k = 0; k < 4; ++k) {
                // Rounds to nearest. Colour sums never exceed the alpha sum, and equal rounding
                // preserves that, so the result remains valid premultiplied data.
                v[k] = int((sum[k] + total / 2) / total);
            }
            line[x] = qRgba(v[1], v[2], v[3], v[0]);
        }
    }
    return out;
}

} // namespace tessimo::generator
