// The floor for a click's repaint: what one would write instead with the same
// toolkit, a bare Qt window whose one 30x30 image each click on it shows or
// hides; nothing of the game's. bench/click_paint.py clicks it beside the game.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

class Toggle final : public QWidget {
  public:
    Toggle() : image_(30, 30, QImage::Format_RGB32) {
        image_.fill(Qt::darkBlue);
        setWindowTitle("Ein Bild");
        setFixedSize(64, 64);
        // Clicked beside the game, it leaves the keyboard focus with the game,
        // which would otherwise repaint its focused control as it loses it.
        setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (Place().contains(event->position().toPoint())) {
            shown_ = !shown_;
            update(Place());
        }
    }
    void paintEvent(QPaintEvent*) override {
        if (shown_) {
            QPainter(this).drawImage(Place().topLeft(), image_);
        }
    }

  private:
    static QRect Place() { return {17, 17, 30, 30}; }
    QImage image_;
    bool shown_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Toggle window;
    window.show();
    return app.exec();
}
