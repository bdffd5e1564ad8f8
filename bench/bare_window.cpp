// The floor for the whole program: a Qt window of the game's size that shows one black picture.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

// The client size of the game's main window.
constexpr int Width = 601;
constexpr int Height = 431;

class TBareWindow : public QWidget {
 public:
  TBareWindow() : picture_(Width, Height, QImage::Format_RGB32) {
    picture_.fill(Qt::black);
    setWindowTitle("Bare window");
    setFixedSize(picture_.size());
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

 private:
  QImage picture_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TBareWindow window;
  window.show();
  return app.exec();
}
