// Sharp pictures on screens of twice the usual pixel density.
#pragma once

#include <QIcon>
#include <QImage>

namespace tessimo {

// Every pixel as a 2x2 block: the palette pictures enlarged without blur.
QImage Doubled(const QImage& picture);

// The icon with a doubled copy of its largest size added, so a screen at 2x
// is given sharp pixels rather than an enlargement smoothed by the toolkit.
QIcon WithDoubledLargest(const QIcon& icon);

} // namespace tessimo
