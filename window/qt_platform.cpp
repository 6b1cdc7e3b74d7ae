#include "window/qt_platform.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace tessimo {

namespace {
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

void QtPlatform::MsgBox(std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::NoIcon, Text(title), Text(text), QMessageBox::Ok, &window_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    // The style gives every new OK button a new copy of its icon, and the pixmap
    // cache keeps each copy's rendering: one icon for the whole run keeps one.
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    if (okIcon_.isNull()) {
        okIcon_ = ok->icon();
    } else {
        ok->setIcon(okIcon_);
    }
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void QtPlatform::Unload() {
    window_.close();
}

} // namespace tessimo
