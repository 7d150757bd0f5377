// Build-time tool: draws a square SVG picture at a given size, exactly as
// Qt's SVG icon engine would draw it when the window asks for that size (on
// a transparent ground, premultiplied ARGB), and writes the image's pixels
// as they lie in memory, so that the program takes the finished image
// without drawing or decoding anything at start-up.
//   render_icon IN.svg SIZE OUT.argb

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_icon IN.svg SIZE OUT.argb\n");
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  const int side = QString::fromLatin1(argv[2]).toInt();
  if (!renderer.isValid() || side <= 0) {
    std::fprintf(stderr, "render_icon: cannot draw %s at %s\n", argv[1], argv[2]);
    return 1;
  }
  if (renderer.defaultSize().scaled(side, side, Qt::KeepAspectRatio) != QSize(side, side)) {
    std::fprintf(stderr, "render_icon: %s is not square\n", argv[1]);
    return 1;
  }
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(0);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  QFile out(QString::fromLocal8Bit(argv[3]));
  const auto bytes = static_cast<qint64>(image.sizeInBytes());
  if (!out.open(QIODevice::WriteOnly) ||
      out.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes) {
    std::fprintf(stderr, "render_icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
