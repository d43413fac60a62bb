#include "platform/qt/WindowIcon.h"

#include <QDirIterator>
#include <QEvent>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace voskel::qt {

namespace {

// A rendering, read as the PNG it is. A reader left to guess the format,
// or only told it, first loads every image format plugin installed to ask
// each whether it reads the file (about a millisecond at start-up, and
// libraries the program never needs).
QPixmap Decoded(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

// The renderings of the icon by size, each decoded when it is first asked
// for. Qt's own engine decodes every rendering as soon as it is added; here
// a platform that shows no icon decodes none, and one that shows a title-bar
// icon decodes what it shows.
class RenderingsEngine final : public QIconEngine {
 public:
  struct Rendering {
    int side;
    QString path;
    QPixmap pixmap;  // null until asked for
  };

  explicit RenderingsEngine(std::vector<Rendering> renderings) : renderings_(std::move(renderings)) {
    std::ranges::sort(renderings_, {}, &Rendering::side);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    if (renderings_.empty()) return {};
    // The smallest rendering at least as large as asked, else the largest.
    const int side = std::max(size.width(), size.height());
    auto it = std::ranges::find_if(renderings_, [&](const Rendering& r) { return r.side >= side; });
    Rendering& rendering = it != renderings_.end() ? *it : renderings_.back();
    if (rendering.pixmap.isNull()) rendering.pixmap = Decoded(rendering.path);
    if (rendering.pixmap.size() == size) return rendering.pixmap;
    return rendering.pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override { return size; }

  QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    QList<QSize> sizes;
    for (const Rendering& r : renderings_) sizes.push_back(QSize(r.side, r.side));
    return sizes;
  }

  QIconEngine* clone() const override { return new RenderingsEngine(*this); }

 private:
  std::vector<Rendering> renderings_;
};

// Gives the window its icon after its first paint, then goes.
class IconAfterPaint final : public QObject {
 public:
  explicit IconAfterPaint(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Paint) {
      window_.removeEventFilter(this);
      // After the paint has reached the screen, not inside it.
      QTimer::singleShot(0, &window_,
                         [window = &window_] { window->setWindowIcon(WindowIcon(kWindowIconSide)); });
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void SetWindowIconWhenPainted(QWidget& window) { new IconAfterPaint(window); }

QIcon WindowIcon(int largestSide) {
  // Each rendering lies under a folder named by its size: NxN/apps/file.
  std::vector<RenderingsEngine::Rendering> renderings;
  QDirIterator files(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    const int side = path.section(QLatin1Char('/'), -3, -3).section(QLatin1Char('x'), 0, 0).toInt();
    if (side > 0 && side <= largestSide) renderings.push_back({side, path, {}});
  }
  return QIcon(new RenderingsEngine(std::move(renderings)));
}

}  // namespace voskel::qt
