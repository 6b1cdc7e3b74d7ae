// A picture box: a sunken 2-pixel frame in the Windows 3D style around an
// inner area that shows its picture unscaled at the top left. A box without
// a picture (a blank box) shows only its background.
#pragma once

#include <QFrame>
#include <QImage>
#include <QPixmap>

namespace tessimo {

class PictureBoxWidget final : public QFrame {
public:
    PictureBoxWidget(const QImage& picture, QWidget* parent);

    bool HasPicture() const { return !picture_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace tessimo
