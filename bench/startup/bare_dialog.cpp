// The start-up benchmark's baseline: a plain Qt dialog with the calculator's widgets (the
// "enter" button, the labels, the screen reader's two hidden labels and the four fields) at the
// pixels and in the font the calculator
// shows at 96 dpi with IPAPMincho 12 pt, built directly with no dialog template, message map or
// icon. The runner checks that its layout, as the probe reports it, matches the calculator's.

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

namespace {

enum class Kind { kButton, kLabel, kCentredLabel, kEdit, kReaderLabel };

struct Control {
  Kind kind;
  const char16_t* text;
  int x, y, width, height;
};

constexpr int kWidth = 365;
constexpr int kHeight = 284;

constexpr Control kControls[] = {
    {Kind::kButton, u"enter", 223, 232, 125, 36},
    {Kind::kCentredLabel, u"当選確率の計算", 18, 9, 330, 18},
    {Kind::kLabel, u"1回の確率", 18, 63, 98, 18},
    {Kind::kEdit, u"", 143, 63, 63, 27},
    {Kind::kEdit, u"", 268, 63, 78, 27},
    {Kind::kLabel, u"／", 223, 63, 23, 18},
    {Kind::kLabel, u"繰返し回数", 18, 117, 90, 18},
    {Kind::kEdit, u"", 160, 117, 90, 27},
    {Kind::kLabel, u"当選確率", 18, 178, 78, 18},
    {Kind::kEdit, u"", 158, 178, 100, 27},
    {Kind::kLabel, u"分子　　　　　　　分母", 145, 38, 203, 18},
    {Kind::kLabel, u"％", 265, 178, 20, 18},
    // The screen reader's labels of the two probability fields, never shown.
    {Kind::kReaderLabel, u"分子", 0, 0, 100, 30},
    {Kind::kReaderLabel, u"分母", 0, 0, 100, 30},
};

QWidget* MakeControl(const Control& control, QDialog& dialog) {
  const QString text = QString::fromUtf16(control.text);
  switch (control.kind) {
    case Kind::kButton: {
      auto* button = new QPushButton(text, &dialog);
      button->setDefault(true);
      return button;
    }
    case Kind::kEdit:
      return new QLineEdit(text, &dialog);
    case Kind::kReaderLabel: {
      auto* label = new QLabel(text, &dialog);
      label->hide();
      return label;
    }
    case Kind::kLabel:
    case Kind::kCentredLabel: {
      auto* label = new QLabel(text, &dialog);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      label->setAlignment((control.kind == Kind::kCentredLabel ? Qt::AlignHCenter : Qt::AlignLeft) |
                          Qt::AlignTop);
      return label;
    }
  }
  return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Varnodel"));
  QFont font(QStringLiteral("IPAPMincho"));
  font.setPointSize(12);
  dialog.setFont(font);
  dialog.setFixedSize(kWidth, kHeight);
  for (const Control& control : kControls) {
    MakeControl(control, dialog)->setGeometry(control.x, control.y, control.width, control.height);
  }
  dialog.exec();
  return 0;
}
