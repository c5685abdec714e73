#include "platform/qt/dialog_builder.h"

#include <QApplication>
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

bool HasAmpersand(std::string_view text) { return text.find('&') != std::string_view::npos; }

// A static's text without its mnemonic marks: "&&" is an ampersand, "&x" is x.
QString WithoutMnemonic(const QString& text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    plain.append(text[i]);
  }
  return plain;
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
QWidget* MakeEdit(const DialogItemTemplate& item, DialogWidget& window) {
  auto* edit = new QLineEdit(FromUtf8(item.text), &window);
  edit->setFrame((item.style & WS_BORDER) != 0);
  KeepOneUndoStep(*edit);
  return edit;
}

QWidget* MakeStatic(const DialogItemTemplate& item, DialogWidget& window) {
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
  label->setText(FromUtf8(item.text));
  return label;
}

// Names and describes the controls for a screen reader and ties each to its label (see
// AccessibleText).
void ApplyAccessibleTexts(const DialogTemplate& dialog, DialogWidget& window,
                          const std::vector<BuiltControl>& controls) {
  const auto labelIndex = [&dialog](std::string_view text) {
    for (std::size_t i = 0; i < dialog.items.size(); ++i) {
      const DialogItemTemplate& item = dialog.items[i];
      if (item.controlClass == ControlClass::kStatic && item.text == text) return i;
    }
    return dialog.items.size();
  };
  for (const AccessibleText& entry : dialog.accessibleTexts) {
    QWidget* control = nullptr;
    for (const BuiltControl& built : controls) {
      if (built.id == entry.id) control = built.widget;
    }
    if (control == nullptr) continue;
    control->setAccessibleName(FromUtf8(entry.name));
    control->setAccessibleDescription(FromUtf8(entry.description));
    if (entry.label.empty()) continue;
    const std::size_t index = labelIndex(entry.label);
    if (index == dialog.items.size()) continue;
    int sharing = 0;
    for (const AccessibleText& other : dialog.accessibleTexts) {
      sharing += other.label == entry.label ? 1 : 0;
    }
    if (sharing == 1) {
      static_cast<QLabel*>(controls[index].widget)->setBuddy(control);
      continue;
    }
    // The shared static keeps its place on the screen; the reader hears this control's own
    // label, a hidden one that reads as its name.
    auto* label = new QLabel(FromUtf8(entry.name), &window);
    label->setObjectName(QStringLiteral("reader_label_%1").arg(entry.id));
    label->setFocusPolicy(Qt::NoFocus);
    label->hide();
    label->setBuddy(control);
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

std::vector<BuiltControl> BuildControls(const DialogTemplate& dialog, DialogWidget& window,
                                        const DialogBaseUnits& units) {
  std::vector<BuiltControl> controls;
  controls.reserve(dialog.items.size());
  QWidget* previousTabStop = nullptr;
  for (std::size_t index = 0; index < dialog.items.size(); ++index) {
    const DialogItemTemplate& item = dialog.items[index];
    QWidget* widget = nullptr;
    switch (item.controlClass) {
      case ControlClass::kButton:
        widget = MakeButton(item, window);
        break;
      case ControlClass::kEdit:
        widget = MakeEdit(item, window);
        break;
      case ControlClass::kStatic:
        widget = MakeStatic(item, window);
        break;
    }
    const PixelRect rect = MapDialogRect(units, item.x, item.y, item.cx, item.cy);
    const bool isIcon =
        item.controlClass == ControlClass::kStatic && (item.style & SS_TYPEMASK) == SS_ICON;
    // An icon static takes the size of its icon, whatever the template gives.
    if (isIcon) {
      widget->setGeometry(rect.x, rect.y, kStandardIconSize, kStandardIconSize);
    } else {
      widget->setGeometry(rect.x, rect.y, rect.width, rect.height);
    }
    const bool tabStop = (item.style & WS_TABSTOP) != 0;
    if (item.controlClass == ControlClass::kStatic) {
      widget->setFocusPolicy(Qt::NoFocus);
    } else {
      widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    if (tabStop) {
      if (previousTabStop != nullptr) QWidget::setTabOrder(previousTabStop, widget);
      previousTabStop = widget;
    }
    if ((item.style & WS_VISIBLE) == 0) widget->hide();
    window.WatchControl(*widget);
    widget->setObjectName(item.id == IDC_STATIC ? QStringLiteral("static_%1").arg(index)
                                                : QStringLiteral("control_%1").arg(item.id));
    controls.push_back({item.id, item.style, widget});
  }

  // A static's mnemonic ("&x", unless SS_NOPREFIX) moves the focus to the next tab-stop
  // control after it.
  for (std::size_t index = 0; index < dialog.items.size(); ++index) {
    const DialogItemTemplate& item = dialog.items[index];
    if (item.controlClass != ControlClass::kStatic || (item.style & SS_NOPREFIX) != 0 ||
        !HasAmpersand(item.text)) {
      continue;
    }
    auto* label = static_cast<QLabel*>(controls[index].widget);
    QWidget* buddy = nullptr;
    for (std::size_t next = index + 1; next < controls.size() && buddy == nullptr; ++next) {
      if ((controls[next].style & WS_TABSTOP) != 0) buddy = controls[next].widget;
    }
    if (buddy != nullptr) {
      label->setBuddy(buddy);
    } else {
      label->setText(WithoutMnemonic(label->text()));
    }
  }
  ApplyAccessibleTexts(dialog, window, controls);
  return controls;
}
