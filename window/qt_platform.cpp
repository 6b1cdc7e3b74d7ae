#include "window/qt_platform.h"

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
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void QtPlatform::Unload() {
    window_.close();
}

} // namespace tessimo
