/*
 * Runs the calculator dialog in its modal loop and checks what depends on real widgets: keys, long
 * texts, the context menu, accessibility, focus painting, closing and icons. RunModal shows the
 * dialog, calls the test's function with its window and returns the dialog's result once the loop
 * has ended, so expectations about the open window belong inside the function and those about its
 * end come after. Most tests set the fields directly, move the focus and then press a key, because
 * a key goes to whatever has the focus. The parameterised suites keep their inputs in small case
 * structs whose printed name becomes the test's name.
 */
#include "ui/varnodel_dlg.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <algorithm>
#include <ostream>
#include <string>

#include "platform/qt/icon_resource.h"
#include "platform/qt/qt_access.h"
#include "platform/qt/translation.h"
#include "platform/user_api.h"
#include "res/resource.h"
#include "tests/platform/qt_test_support.h"

// The calculator driven with real key events, in-process on the offscreen platform: what Qt
// does of its own (the keypad's Enter, Space on a button, the fields' reading of long texts,
// its translated menus, the accessibility bridge, pixels and icons, the window's end). Its
// keys, focus, texts, undo and system menu are the behaviour tables' (behaviour_tables_test).

namespace {

constexpr int kFields[] = {IDC_NUMERATOR, IDC_DENOMINATOR, IDC_REPETITIONS, IDC_WIN_PERCENT};

// Replaces the text at once without key events, which keeps the setup apart from the key under
// test. The id must belong to a line edit, as the cast gives null for any other widget.
void SetField(QWidget& window, int id, const QString& text) {
  qobject_cast<QLineEdit*>(Control(window, id))->setText(text);
}

// A snapshot of all four fields, so that one comparison also catches a change in a field that
// should have been left alone.
struct Fields {
  QString numerator;
  QString denominator;
  QString repetitions;
  QString winPercent;

  friend bool operator==(const Fields&, const Fields&) = default;
  // GoogleTest finds this function by argument lookup and prints the four texts when a comparison
  // fails.
  friend void PrintTo(const Fields& f, std::ostream* os) {
    *os << "{" << f.numerator.toStdString() << ", " << f.denominator.toStdString() << ", "
        << f.repetitions.toStdString() << ", " << f.winPercent.toStdString() << "}";
  }
};

void SetFields(QWidget& window, const Fields& fields) {
  SetField(window, IDC_NUMERATOR, fields.numerator);
  SetField(window, IDC_DENOMINATOR, fields.denominator);
  SetField(window, IDC_REPETITIONS, fields.repetitions);
  SetField(window, IDC_WIN_PERCENT, fields.winPercent);
}

Fields ReadFields(const QWidget& window) {
  return {FieldText(window, IDC_NUMERATOR), FieldText(window, IDC_DENOMINATOR),
          FieldText(window, IDC_REPETITIONS), FieldText(window, IDC_WIN_PERCENT)};
}

// One way of starting the calculation: the control that has the focus and the key pressed there.
struct EnterCase {
  std::string name;
  int focus;
  int key;
  Qt::KeyboardModifiers modifiers;
};

// PrintToStringParamName builds the test's name from this output, so a name has to be unique in
// its suite and made of letters, digits and underscores. The same holds for the other case
// structs.
void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.name; }

class EnterKeyTest : public testing::TestWithParam<EnterCase> {};

TEST_P(EnterKeyTest, RunsTheCalculationWhereverTheFocusIs) {
  const EnterCase& c = GetParam();
  CVarnodelDlg dlg;
  RunModal(dlg, [&](QWidget& window) {
    // The percentage is empty and two draws at 1/2 are asked for, so the result is 1 - (1/2)^2 =
    // 75.00 %.
    SetFields(window, {"1", "2", "2", ""});
    // The focus is moved before the key is pressed. Space in a field would only type a blank, so
    // that case depends on the button having the focus.
    Control(window, c.focus)->setFocus(Qt::TabFocusReason);
    PressKey(c.key, c.modifiers);
    EXPECT_EQ(FieldText(window, IDC_WIN_PERCENT), "75.00");
    EXPECT_TRUE(window.isVisible());
  });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnterKeyTest,
    testing::Values(EnterCase{"keypad_enter", IDC_NUMERATOR, Qt::Key_Enter, Qt::KeypadModifier},
                    EnterCase{"space_on_button", IDOK, Qt::Key_Space, Qt::NoModifier}),
    testing::PrintToStringParamName());

// The four fields before and after Enter. A case in which nothing is computed has the same texts
// in both.
struct FieldsCase {
  std::string name;
  Fields before;
  Fields after;
};

void PrintTo(const FieldsCase& c, std::ostream* os) { *os << c.name; }

class EnterResultTest : public testing::TestWithParam<FieldsCase> {};

TEST_P(EnterResultTest, WritesTheOneResultIntoItsField) {
  const FieldsCase& c = GetParam();
  CVarnodelDlg dlg;
  RunModal(dlg, [&](QWidget& window) {
    SetFields(window, c.before);
    Control(window, IDC_NUMERATOR)->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(ReadFields(window), c.after);
    // After the first press the percentage is filled too. The second press must still compute from
    // the repetitions and write the same result, not take the percentage as a new input.
    PressKey(Qt::Key_Return);
    EXPECT_EQ(ReadFields(window), c.after) << "a second press";
  });
}

const QString kZeros97(97, u'0');

INSTANTIATE_TEST_SUITE_P(
    Cases, EnterResultTest,
    testing::Values(
        FieldsCase{"percentage_overwritten_by_repetitions",
                   {"1", "319", "319", "12"},
                   {"1", "319", "319", "63.27"}},
        FieldsCase{"numerator_empty", {"", "319", "319", "50"}, {"", "319", "319", "50"}},
        FieldsCase{"denominator_empty", {"1", "", "319", "50"}, {"1", "", "319", "50"}},
        FieldsCase{"both_results_empty", {"1", "319", "", ""}, {"1", "319", "", ""}},
        FieldsCase{
            "blank_repetitions_count_as_filled", {"1", "319", " ", ""}, {"1", "319", " ", "0.00"}},
        // Only the first 98 bytes count: 97 zeros and "1" read as 1 draw, not 10.
        FieldsCase{"field_past_98_bytes",
                   {"1", "2", kZeros97 + "10", ""},
                   {"1", "2", kZeros97 + "10", "50.00"}},
        FieldsCase{"field_of_98_bytes",
                   {"1", "2", kZeros97.mid(1) + "10", ""},
                   {"1", "2", kZeros97.mid(1) + "10", "99.90"}}),
    testing::PrintToStringParamName());

// Qt's own texts speak Japanese too: every entry of a field's context menu (undo, cut, copy,
// paste, delete, select all) is translated, whatever the locale.
TEST(CalculatorTest, FieldMenuIsJapanese) {
  // The translation has to be installed before the menu is built, because the entries take their
  // texts at that moment. An assertion is used since every later check depends on it.
  ASSERT_TRUE(InstallQtTranslation(*QCoreApplication::instance()))
      << "Qt's Japanese translation is missing (package qt6-translations-l10n)";
  CVarnodelDlg dlg;
  RunModal(dlg, [&](QWidget& window) {
    QWidget* field = Control(window, IDC_NUMERATOR);
    field->setFocus(Qt::TabFocusReason);
    // The event imitates the keyboard's menu key. It carries the same point twice, in the field's
    // coordinates and in the screen's, and is sent straight to the field.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                            field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field, &event);
    // The field shows its menu as a popup without waiting for it to close, so the open menu can be
    // picked up here as the active popup.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    int entries = 0;
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      ++entries;
      const QString text = action->text();
      // One character beyond ASCII is enough, as a translated entry can still contain ASCII
      // letters for its mnemonic or shortcut.
      EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7F; }))
          << "untranslated: " << text.toStdString();
    }
    // Undo, cut, copy, paste, delete and select all make six. The count also keeps the test from
    // passing on a menu with no entries, where the loop would check nothing.
    EXPECT_GE(entries, 6);
    menu->close();
  });
}

// What assistive technology should be told about one control; the labels are listed in the order
// in which the relations are reported.
struct ReaderCase {
  std::string name;
  int id;
  QAccessible::Role role;
  QString accessibleName;
  QString description;
  // The names of the labels it is labelled by.
  QStringList labels;
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class ReaderTest : public testing::TestWithParam<ReaderCase> {};

// What a screen reader is told of each control: its role and name, a description, and the
// label it is labelled by (the caption over both probability fields gives each its half).
TEST_P(ReaderTest, NamesAndLabelsEveryControl) {
  const ReaderCase& c = GetParam();
  CVarnodelDlg dlg;
  RunModal(dlg, [&](QWidget& window) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(Control(window, c.id));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->role(), c.role);
    EXPECT_EQ(control->text(QAccessible::Name), c.accessibleName);
    EXPECT_EQ(control->text(QAccessible::Description), c.description);
    QStringList labels;
    // The relations are filtered to labels, and each comes as a pair of the related interface and
    // the kind of relation; only the interface's name is needed. The button has none, so its
    // expected list is empty.
    for (const auto& [label, relation] : control->relations(QAccessible::Label)) {
      labels.append(label->text(QAccessible::Name));
    }
    EXPECT_EQ(labels, c.labels);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ReaderTest,
    testing::Values(ReaderCase{"enter", IDOK, QAccessible::Button, "enter", "計算する", {}},
                    ReaderCase{"numerator",
                               IDC_NUMERATOR,
                               QAccessible::EditableText,
                               "分子",
                               "1回の確率の分子",
                               {"分子"}},
                    ReaderCase{"denominator",
                               IDC_DENOMINATOR,
                               QAccessible::EditableText,
                               "分母",
                               "1回の確率の分母",
                               {"分母"}},
                    ReaderCase{"repetitions",
                               IDC_REPETITIONS,
                               QAccessible::EditableText,
                               "繰返し回数",
                               "",
                               {"繰返し回数"}},
                    ReaderCase{"percentage",
                               IDC_WIN_PERCENT,
                               QAccessible::EditableText,
                               "当選確率",
                               "％",
                               {"当選確率"}}),
    testing::PrintToStringParamName());

// The number of pixels in which two pictures of the same size differ.
int DifferingPixels(const QImage& a, const QImage& b) {
  // The loops take their bounds from the first picture, so the caller must make sure that the
  // second has the same size.
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return count;
}

// The keyboard focus shows on "enter": a focus frame around its text that the button
// without the focus lacks, a frame's worth of pixels (a dotted line all round).
TEST(CalculatorTest, FocusedButtonShowsAFocusFrame) {
  CVarnodelDlg dlg;
  RunModal(dlg, [&](QWidget& window) {
    QWidget* enter = Control(window, IDOK);
    // The dialog starts with the focus on this button and Tab moves it to the numerator, so one
    // button can be pictured in both states. Both positions are asserted, or the pictures might
    // show the same state.
    ASSERT_EQ(QApplication::focusWidget(), enter);
    const QImage focused = enter->grab().toImage();
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Control(window, IDC_NUMERATOR));
    const QImage unfocused = enter->grab().toImage();
    ASSERT_EQ(focused.size(), unfocused.size());
    // A frame has a perimeter of about 2 * (width + height), and a dotted one colours about half
    // of it. For a button of 60 by 20 that is around 80 pixels against a threshold of 40, which
    // allows for a frame drawn further in.
    EXPECT_GE(DifferingPixels(focused, unfocused), (enter->width() + enter->height()) / 2)
        << "the focused button looks like the unfocused one";
  });
}

// One way of closing the dialog. The action is a plain function pointer, so the lambdas in the
// cases cannot capture anything and get the window as their argument.
struct CancelCase {
  std::string name;
  void (*cancel)(QWidget& window);
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class CancelTest : public testing::TestWithParam<CancelCase> {};

TEST_P(CancelTest, EndsTheModalLoopWithIdCancel) {
  CVarnodelDlg dlg;
  bool closedAtOnce = false;
  const INT_PTR result = RunModal(dlg, [&](QWidget& window) {
    SetFields(window, {"1", "319", "319", ""});
    Control(window, IDC_DENOMINATOR)->setFocus(Qt::TabFocusReason);
    GetParam().cancel(window);
    // Visibility is read inside the loop, straight after the action. Once RunModal has returned it
    // would be too late to tell whether the window had gone at once.
    closedAtOnce = !window.isVisible();
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(closedAtOnce);
  // The dialog object still exists at this point, but its widget must be gone when the loop ends.
  EXPECT_EQ(QtAccess::Widget(dlg), nullptr) << "the window outlived the modal loop";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CancelTest,
    testing::Values(CancelCase{"escape", [](QWidget&) { PressKey(Qt::Key_Escape); }},
                    CancelCase{"alt_f4", [](QWidget&) { PressKey(Qt::Key_F4, Qt::AltModifier); }},
                    CancelCase{"close_button", [](QWidget& window) { window.close(); }}),
    testing::PrintToStringParamName());

TEST(CalculatorTest, FieldsStartEmptyAndTakeAnyText) {
  CVarnodelDlg dlg;
  RunModal(dlg, [&](QWidget& window) {
    // Default strings compare equal to empty ones, so a default Fields stands for four blank
    // fields.
    EXPECT_EQ(ReadFields(window), (Fields{}));
    for (const int id : kFields) {
      // Letters, a blank and a slash are no number, yet each field has to keep them as typed: the
      // fields do not filter while typing.
      TypeInto(window, id, "1/319 abc");
      EXPECT_EQ(FieldText(window, id), "1/319 abc");
    }
  });
}

TEST(CalculatorTest, WindowIconsAreTheApplicationIcon) {
  CVarnodelDlg dlg;
  RunModal(dlg, [&](QWidget& window) {
    EXPECT_FALSE(window.windowIcon().isNull());
    // Every square size of a window icon, not the master's one picture of 200 x 199.
    const QList<QSize> sizes = window.windowIcon().availableSizes();
    // The lists are compared element by element, so the order of the sizes counts as well as their
    // number.
    EXPECT_EQ(sizes, (QList<QSize>{
                         {16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    const HICON icon = LoadIcon(IDI_APP);
    // SetIcon returns the icon that was set before. Getting the same handle back shows that the
    // dialog had already installed it, and the call leaves the dialog as it was.
    EXPECT_EQ(dlg.SetIcon(icon, TRUE), icon) << "big icon";
    EXPECT_EQ(dlg.SetIcon(icon, FALSE), icon) << "small icon";
    EXPECT_EQ(dlg.SendMessage(WM_QUERYDRAGICON), reinterpret_cast<LRESULT>(icon));
  });
}

// The image the calculator paints while minimised: its background with the icon centred as
// ((width - cx + 1) / 2, (height - cy + 1) / 2).
QImage ExpectedIconicImage(const QWidget& window) {
  QImage expected(window.size(), QImage::Format_ARGB32_Premultiplied);
  expected.fill(window.palette().color(window.backgroundRole()));
  const int cx = GetSystemMetrics(SM_CXICON);
  const int cy = GetSystemMetrics(SM_CYICON);
  QPainter painter(&expected);
  // Adding 1 before the halving rounds an odd gap up: in a width of 301 an icon of 32 starts at
  // (301 - 32 + 1) / 2 = 135, not 134. Leaving it out would shift the expected picture by a pixel
  // for such sizes.
  painter.drawImage(QPoint((window.width() - cx + 1) / 2, (window.height() - cy + 1) / 2),
                    LoadIcon(IDI_APP)->Standard());
  return expected;
}

TEST(CalculatorTest, MinimisedPaintingDrawsTheIconCentred) {
  CVarnodelDlg dlg;
  RunModal(dlg, [&](QWidget& window) {
    // The second argument asks for the painting of a minimised window, so the window itself need
    // not be minimised.
    const QImage iconic = QtAccess::PaintClient(dlg, true);
    const QImage expected = ExpectedIconicImage(window);
    ASSERT_EQ(iconic.size(), expected.size());
    EXPECT_TRUE(iconic == expected);
    const QPoint centre(window.width() / 2, window.height() / 2);
    // The comparison above would also hold if the icon were blank in both pictures. A centre pixel
    // that differs from the background rules that out.
    EXPECT_NE(iconic.pixel(centre), window.palette().color(window.backgroundRole()).rgba())
        << "no icon in the middle";

    // Not minimised: the base's painting, the dialog's background without the icon.
    const QImage normal = QtAccess::PaintClient(dlg, false);
    QImage background(window.size(), QImage::Format_ARGB32_Premultiplied);
    background.fill(window.palette().color(window.backgroundRole()));
    // The whole picture has to be plain background, so an icon painted in the normal state as well
    // would fail here.
    EXPECT_TRUE(normal == background);
    // The minimised state applied to the painting alone; afterwards the dialog reports its
    // ordinary state.
    EXPECT_FALSE(dlg.IsIconic());
  });
}

}  // namespace
