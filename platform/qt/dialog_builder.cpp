#include "platform/qt/dialog_builder.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <cstdio>
#include <string>

#include "platform/qt/ansi_text.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/edit_history.h"
#include "platform/qt/font_choice.h"
#include "platform/qt/icon_resource.h"
#include "platform/qt/startup.h"

namespace {

std::vector<std::string> ToStdStrings(const QStringList& list) {
  std::vector<std::string> strings;
  strings.reserve(static_cast<std::size_t>(list.size()));
  for (const QString& entry : list) strings.push_back(entry.toStdString());
  return strings;
}

// A push button that shows the keyboard focus the way the dialogs' platform does, whatever
// the style draws: a dotted frame inside its edge while it has the focus.
class PushButtonControl final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect frame = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    // Inside the button's own edge however the style measures it.
    frame = frame.intersected(rect().adjusted(3, 3, -4, -4));
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 0, Qt::DotLine));
    painter.drawRect(frame);
  }
};

// An owner-drawn static: the dialog draws it (WM_DRAWITEM) at each paint; it paints nothing of
// its own and has no text.
class OwnerDrawnControl final : public QLabel {
 public:
  OwnerDrawnControl(int id, DialogWidget& window) : QLabel(&window), m_id(id), m_window(window) {}

 protected:
  void paintEvent(QPaintEvent*) override { m_window.DrawItem(m_id, *this); }

 private:
  int m_id;
  DialogWidget& m_window;
};

QWidget* MakeButton(const DialogItemTemplate& item, DialogWidget& window) {
  if ((item.style & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
    // A check box turns itself over, then its owner hears of the click.
    auto* box = new QCheckBox(FromUtf8(item.text), &window);
    QObject::connect(box, &QAbstractButton::clicked, &window,
                     [&window, id = item.id] { window.ButtonClicked(id); });
    return box;
  }
  auto* button = new PushButtonControl(FromUtf8(item.text), &window);
  button->setAutoDefault(true);
  button->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
  QObject::connect(button, &QAbstractButton::clicked, &window,
                   [&window, id = item.id] { window.ButtonClicked(id); });
  return button;
}

// A single-line field: any text, the widget's own length limit, scrolling sideways when the
// text passes its width (which is what the automatic horizontal scroll style asks for), one
// step of undo.
QWidget* MakeEdit(const DialogItemTemplate& item, std::size_t index, DialogWidget& window) {
  auto* edit = new QLineEdit(FromUtf8(item.text), &window);
  edit->setFrame((item.style & WS_BORDER) != 0);
  KeepOneUndoStep(*edit, index);
  return edit;
}

QWidget* MakeStatic(const DialogControlPlan& control, DialogWidget& window) {
  const DialogItemTemplate& item = *control.item;
  const DWORD kind = item.style & SS_TYPEMASK;
  if (kind == SS_OWNERDRAW) return new OwnerDrawnControl(item.id, window);
  auto* label = new QLabel(&window);
  label->setTextFormat(Qt::PlainText);
  if (kind == SS_ICON) {
    if (const IconResource* icon = FindIconResource(item.iconId)) {
      label->setPixmap(QPixmap::fromImage(icon->Standard()));
    }
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
  }
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (kind == SS_CENTER) horizontal = Qt::AlignHCenter;
  if (kind == SS_RIGHT) horizontal = Qt::AlignRight;
  label->setAlignment(horizontal | Qt::AlignTop);
  label->setWordWrap(true);
  label->setText(FromUtf8(control.shownText));
  return label;
}

// Names and describes control `index` for a screen reader and ties it to its label (see
// DialogControlPlan), which exists already.
void ApplyAccessibleTexts(const DialogPlan& plan, std::size_t index, DialogWidget& window) {
  const DialogControlPlan& control = plan.controls[index];
  QWidget* widget = window.Controls()[index];
  if (!control.accessibleName.empty() || !control.accessibleDescription.empty()) {
    widget->setAccessibleName(FromUtf8(control.accessibleName));
    widget->setAccessibleDescription(FromUtf8(control.accessibleDescription));
  }
  if (control.label) {
    static_cast<QLabel*>(window.Controls()[*control.label])->setBuddy(widget);
  }
}

// Once every control exists: each control labelled for the reader only has its own label, a
// hidden one that reads as its name, after the controls (the shared static keeps its place on
// the screen).
void AddReaderLabels(const DialogPlan& plan, DialogWidget& window) {
  for (std::size_t index = 0; index < plan.controls.size(); ++index) {
    const DialogControlPlan& control = plan.controls[index];
    if (control.label || !control.readerLabel) continue;
    auto* label = new QLabel(FromUtf8(control.accessibleName), &window);
    label->setObjectName(QStringLiteral("reader_label_%1").arg(control.item->id));
    label->setFocusPolicy(Qt::NoFocus);
    label->hide();
    label->setBuddy(window.Controls()[index]);
  }
}

}  // namespace

QFont TemplateFont(const DialogFontTemplate& font) {
  const std::vector<std::string> japanese =
      ToStdStrings(QFontDatabase::families(QFontDatabase::Japanese));
  if (font.charset == SHIFTJIS_CHARSET) {
    // Said once: without such a font every Japanese text is a row of boxes.
    static const bool said = [&japanese] {
      const auto line = MissingJapaneseFontLine(QCoreApplication::applicationName().toStdString(),
                                                !japanese.empty());
      if (line) std::fprintf(stderr, "%s\n", line->c_str());
      return true;
    }();
    static_cast<void>(said);
  }
  const std::string family =
      ChooseFontFamily(font.face, ToStdStrings(QFontDatabase::families()), japanese);
  QFont result;
  if (!family.empty()) result.setFamilies({QString::fromStdString(family)});
  result.setPointSize(font.pointSize);
  result.setWeight(static_cast<QFont::Weight>(font.weight == 0 ? QFont::Normal : font.weight));
  result.setItalic(font.italic);
  return result;
}

QFont DialogFont(DWORD style, const DialogFontTemplate& font) {
  if ((style & DS_SETFONT) != 0) return TemplateFont(font);
  if ((style & DS_FIXEDSYS) != 0) return QFontDatabase::systemFont(QFontDatabase::FixedFont);
  return QApplication::font();
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  // Measured the way a dialog lays text out: whole-pixel advances letter by letter, without
  // kerning.
  QFont measured = font;
  measured.setKerning(false);
  const QFontMetrics metrics(measured);
  int lettersWidth = 0;
  for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
    lettersWidth += metrics.horizontalAdvance(QChar(letter));
    lettersWidth += metrics.horizontalAdvance(QChar(static_cast<char16_t>(letter - u'A' + u'a')));
  }
  return BaseUnitsFromMetrics(lettersWidth, metrics.height());
}

Qt::WindowFlags DialogWindowFlags(DWORD style, DWORD exStyle) {
  Qt::WindowFlags flags = (exStyle & WS_EX_APPWINDOW) != 0 ? Qt::Window : Qt::Dialog;
  flags |= Qt::CustomizeWindowHint;
  if ((style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
  if ((style & WS_SYSMENU) != 0) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // The boxes come with the system menu only.
    if ((style & WS_MINIMIZEBOX) != 0) flags |= Qt::WindowMinimizeButtonHint;
    if ((style & WS_MAXIMIZEBOX) != 0) flags |= Qt::WindowMaximizeButtonHint;
  }
  return flags;
}

QWidget* BuildControl(const DialogPlan& plan, std::size_t index, DialogWidget& window) {
  const DialogControlPlan& control = plan.controls[index];
  const DialogItemTemplate& item = *control.item;
  QWidget* widget = nullptr;
  switch (item.controlClass) {
    case ControlClass::kButton:
      widget = MakeButton(item, window);
      break;
    case ControlClass::kEdit:
      widget = MakeEdit(item, index, window);
      break;
    case ControlClass::kStatic:
      widget = MakeStatic(control, window);
      break;
  }
  widget->setGeometry(control.rect.x, control.rect.y, control.rect.width, control.rect.height);
  if (!control.takesFocus) {
    widget->setFocusPolicy(Qt::NoFocus);
  } else {
    widget->setFocusPolicy(control.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  }
  if (control.tabStop) {
    if (window.LastTabStop() != nullptr) QWidget::setTabOrder(window.LastTabStop(), widget);
    window.LastTabStop() = widget;
  }
  if (!control.visible) widget->hide();
  window.WatchControl(*widget);
  widget->setObjectName(item.id == IDC_STATIC ? QStringLiteral("static_%1").arg(index)
                                              : QStringLiteral("control_%1").arg(item.id));
  window.Controls().push_back(widget);
  // A static's access key moves the focus to its target.
  for (std::size_t before = 0; before < index; ++before) {
    if (plan.controls[before].accessKeyTarget == index) {
      static_cast<QLabel*>(window.Controls()[before])->setBuddy(widget);
    }
  }
  ApplyAccessibleTexts(plan, index, window);
  if (index + 1 == plan.controls.size()) AddReaderLabels(plan, window);
  return widget;
}
