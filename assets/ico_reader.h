// Reading the pictures of an .ico with palette colours and an AND mask, so the
// window icon needs no image plugin at run time.
#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace tessimo::assets {

// Each picture of the icon as ARGB32, masked pixels fully transparent; empty
// when the bytes are no icon of 1, 4 or 8 bits per pixel, uncompressed.
std::vector<QImage> ReadIco(const QByteArray& bytes);

} // namespace tessimo::assets
