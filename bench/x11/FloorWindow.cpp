// The floor of the measures on a real X server: a separate, bare Qt program
// with the main window's layout (the same kinds of widgets, in the same
// places, with the same captions) that makes the same visible change for
// each input the harness sends, in the plainest way the toolkit offers.
// Its lists hold only the rows that can show, so that what it pays is the
// change on the screen and nothing that grows with the data behind it.
//   floor_window [--links N] [--folders] [--write FOLDER]
// --links N: the link list as after N links were added (its rows up to what
//   can show); --folders: the folder list as the harness drives it in a
//   folder of many subfolders (without it, the rows down to the home folder,
//   as the window starts there); --write FOLDER: Generate writes a page there.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QWidget>
#include <cstring>
#include <map>
#include <string>

#include "ui/ControlTable.h"

namespace {

constexpr int kShownRows = 40;  // more than any of the lists can show

// A button that Enter presses, as the window's buttons are, and that shows
// the default look while it has the focus, as theirs do.
class Button final : public QPushButton {
 public:
  Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) { setAutoDefault(true); }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};

// The folder list as the harness sees the window's: Up shows a small folder
// with the large one highlighted above it; Down shows the large folder with
// its first subfolder highlighted; a letter shows the large folder at the
// first subfolder starting with it.
class FolderRows final : public QListWidget {
 public:
  using QListWidget::QListWidget;
  QStringList chain;  // the rows down to the large folder

  void Fill(const QStringList& rows, int highlighted) {
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    clear();
    for (int i = 0; i < rows.size(); ++i)
      addItem(new QListWidgetItem(i < chain.size() ? open : closed, rows[i]));
    setCurrentRow(highlighted);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QString text = event->text();
    if (event->key() == Qt::Key_Up) {
      Fill(chain + QStringList{QStringLiteral("a0")}, static_cast<int>(chain.size()) - 1);
    } else if (event->key() == Qt::Key_Down) {
      Fill(Subfolders(QStringLiteral("a")), static_cast<int>(chain.size()));
    } else if (text.size() == 1 && text[0].isLetter()) {
      Fill(Subfolders(text), kShownRows - 1);
    } else {
      QListWidget::keyPressEvent(event);
    }
  }

 private:
  QStringList Subfolders(const QString& letter) const {
    QStringList rows = chain;
    for (int i = 0; rows.size() < kShownRows; ++i) rows << letter + QString::number(i);
    return rows;
  }
};

// What a durable replacement of a page takes at least: write, fsync,
// rename, and the folder's fsync.
void WriteDurably(const std::string& folder, const std::string& name) {
  const std::string bytes(2048, 'x');
  const std::string temp = folder + "/.floor-temporary";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const bool written =
      ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written || ::rename(temp.c_str(), (folder + "/" + name).c_str()) != 0) return;
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

struct Floor {
  QWidget window;
  std::map<std::string, QWidget*> controls;

  QLineEdit* Edit(const char* name) { return static_cast<QLineEdit*>(controls.at(name)); }
  QListWidget* List(const char* name) { return static_cast<QListWidget*>(controls.at(name)); }
  QPushButton* ButtonOf(const char* name) { return static_cast<QPushButton*>(controls.at(name)); }
};

void Build(Floor& f) {
  for (const voskel::ControlRow& row : voskel::kControlTable) {
    const QString caption = QString::fromUtf8(row.caption.data(), static_cast<qsizetype>(row.caption.size()));
    QWidget* parent = row.container.empty() ? &f.window : f.controls.at(std::string(row.container));
    QWidget* widget = nullptr;
    switch (row.kind) {
      case voskel::ControlClass::TextBox:
        widget = new QLineEdit(parent);
        break;
      case voskel::ControlClass::ListBox:
        widget = new QListWidget(parent);
        break;
      case voskel::ControlClass::DirListBox:
        widget = new FolderRows(parent);
        break;
      case voskel::ControlClass::CommandButton:
        widget = new Button(caption, parent);
        break;
      case voskel::ControlClass::Frame: {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);  // the same etched groove
        widget = frame;
        break;
      }
      case voskel::ControlClass::Label:
        widget = new QLabel(caption, parent);
        break;
    }
    widget->setGeometry(row.left / 15, row.top / 15, row.width / 15, row.height / 15);
    widget->setVisible(row.visible);
    f.controls[std::string(row.name)] = widget;
  }
  // The table lists the controls front to back, as the window stacks them:
  // the link list lies above the frame it overlaps, and takes the clicks.
  for (auto row = voskel::kControlTable.rbegin(); row != voskel::kControlTable.rend(); ++row)
    f.controls.at(std::string(row->name))->raise();
  f.window.setFixedSize(312, 410);
}

void Behave(Floor& f, int links, const std::string& folder) {
  QListWidget* list = f.List("List1");
  for (int i = 0; i < std::min(links, kShownRows); ++i) list->addItem(QStringLiteral("リンク %1").arg(i));
  QObject::connect(f.Edit("Text1"), &QLineEdit::returnPressed, [&f] { f.Edit("Text2")->setFocus(); });
  QObject::connect(f.Edit("Text2"), &QLineEdit::returnPressed, [&f] { f.ButtonOf("Command3")->setFocus(); });
  QObject::connect(f.Edit("Text3"), &QLineEdit::returnPressed, [&f] { f.ButtonOf("Command1")->setFocus(); });
  // Add: the row shows when it falls among the rows that can show.
  QObject::connect(f.ButtonOf("Command3"), &QPushButton::clicked, [&f, list] {
    if (list->count() < kShownRows) list->addItem(f.Edit("Text1")->text());
    f.Edit("Text1")->clear();
    f.Edit("Text2")->clear();
    f.Edit("Text1")->setFocus();
  });
  // Up and Down: the highlighted row and its neighbour change places.
  const auto move = [&f, list](int step) {
    const int from = list->currentRow();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= list->count()) return;
    const QString moved = list->item(from)->text();
    list->item(from)->setText(list->item(to)->text());
    list->item(to)->setText(moved);
    list->setCurrentRow(to);
    f.Edit("Text1")->setText(moved);
  };
  QObject::connect(f.ButtonOf("Command5"), &QPushButton::clicked, [move] { move(-1); });
  QObject::connect(f.ButtonOf("Command6"), &QPushButton::clicked, [move] { move(+1); });
  for (const char* name : {"Command1", "Command3", "Command4", "Command5", "Command6"})
    f.ButtonOf(name)->setEnabled(true);
  QObject::connect(list, &QListWidget::currentRowChanged, [&f, list](int row) {
    if (row >= 0) f.Edit("Text1")->setText(list->item(row)->text());
  });
  // Generate: a page of the size of a 10-link one written durably, then
  // the message the window shows.
  QObject::connect(f.ButtonOf("Command1"), &QPushButton::clicked, [&f, folder] {
    if (!folder.empty()) WriteDurably(folder, f.Edit("Text3")->text().toStdString() + "-floor.html");
    // Its title bar is blank, as the window's message is: Qt shows the
    // program's name for an empty title, but not for a blank one.
    QMessageBox box(QMessageBox::Information, QStringLiteral(" "),
                    f.Edit("Text3")->text() + QStringLiteral(".htmlを生成しました"), QMessageBox::Ok,
                    &f.window);
    box.exec();
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int links = 0;
  bool folders = false;
  std::string folder;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--links") == 0 && i + 1 < argc) links = std::atoi(argv[++i]);
    if (std::strcmp(argv[i], "--folders") == 0) folders = true;
    if (std::strcmp(argv[i], "--write") == 0 && i + 1 < argc) folder = argv[++i];
  }
  Floor floor;
  Build(floor);
  Behave(floor, links, folder);
  if (folders) {
    static_cast<FolderRows*>(floor.controls.at("Dir1"))->chain =
        QStringList{QStringLiteral("/"), QStringLiteral("dev"), QStringLiteral("shm"),
                    QStringLiteral("voskel-x11"), QStringLiteral("big")};
  }
  floor.window.setWindowTitle(QStringLiteral("voskel"));
  floor.window.show();
  floor.Edit("Text1")->setFocus();
  auto* dir = static_cast<FolderRows*>(floor.controls.at("Dir1"));
  if (folders) {  // the window's list as it starts in the large folder, with the focus
    dir->Fill(dir->chain, static_cast<int>(dir->chain.size()) - 1);
    dir->setFocus();
  } else {  // the window's list as it starts in the home folder, which holds no folder
    dir->chain =
        QStringList{QStringLiteral("/")} + QDir::homePath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    dir->Fill(dir->chain, static_cast<int>(dir->chain.size()) - 1);
  }
  return QApplication::exec();
}
