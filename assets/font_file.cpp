/*
 * Fetches the built-in font from the Qt resources, or an empty array without one.
 */
#include "assets/font_file.h"

#include <QResource>

namespace tessimo::assets {

QByteArray FontFile() {
    const QResource resource(QStringLiteral(":/tessimo/fonts/TessimoSans.ttf"));
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

} // namespace tessimo::assets
