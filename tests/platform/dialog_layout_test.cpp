/*
 * Opens dialogs on the Qt backend and compares the live widgets with the templates they were built
 * from. Each test hands RunModal a callback that inspects the window while the dialog runs. The
 * layout test measures the base units of the window's actual font and recomputes the expected
 * pixels from them, so it does not depend on which font is installed. The others check the
 * substituted font, the calculator's window flags and widget properties, and where a dialog
 * without an owner opens.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <ostream>
#include <string>

#include "platform/dialog.h"
#include "platform/dialog_units.h"
#include "res/resource.h"
#include "res/templates.h"
#include "tests/platform/measured_units.h"
#include "tests/platform/qt_test_support.h"

// A dialog is built from its template: the font the template names (or its substitute),
// controls placed in dialog units of that font's own metrics, styles mapped to the widgets'
// properties.

namespace {

// The control of template item `index`: the window's controls are its direct children, created
// in template order.
QWidget* ItemWidget(const QWidget& window, std::size_t index) {
  // Direct children only: widgets that a control creates inside itself would shift the indexes. An
  // index past the end gives nullptr, which the caller asserts on.
  const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  return index < static_cast<std::size_t>(controls.size()) ? controls[static_cast<qsizetype>(index)]
                                                           : nullptr;
}

struct TemplateCase {
  std::string name;
  const DialogTemplate* dialog;
};

void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.name; }

class DialogLayoutTest : public testing::TestWithParam<TemplateCase> {};

TEST_P(DialogLayoutTest, ControlsFollowTheTemplateInTheFontsBaseUnits) {
  const DialogTemplate& dialogTemplate = *GetParam().dialog;
  CDialog dialog(static_cast<UINT>(dialogTemplate.id));
  RunModal(dialog, [&](QWidget& window) {
    // Measured from the font the window really has, not from the one the template names. Zero
    // units would shrink the expected sizes to nothing, hence the two assertions; a failed one
    // leaves only this lambda.
    const DialogBaseUnits units = MeasuredBaseUnits(window.font());
    ASSERT_GT(units.cx, 0);
    ASSERT_GT(units.cy, 0);
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height: with units of 8 x 16, a template of 100 x 50 gives 200 x 100 pixels.
    const QSize size(MulDiv(dialogTemplate.cx, units.cx, 4),
                     MulDiv(dialogTemplate.cy, units.cy, 8));
    EXPECT_EQ(window.size(), size);
    EXPECT_EQ(window.minimumSize(), size) << "the size is fixed";
    EXPECT_EQ(window.maximumSize(), size) << "the size is fixed";
    // The caption is passed with its length, so the conversion from UTF-8 does not rely on a
    // terminating zero.
    EXPECT_EQ(window.windowTitle(),
              QString::fromUtf8(dialogTemplate.caption.data(),
                                static_cast<qsizetype>(dialogTemplate.caption.size())));
    // Item i is matched with child i, so this also checks that the controls are created in
    // template order.
    for (std::size_t i = 0; i < dialogTemplate.items.size(); ++i) {
      const DialogItemTemplate& item = dialogTemplate.items[i];
      SCOPED_TRACE("template item " + std::to_string(i));
      const QWidget* widget = ItemWidget(window, i);
      ASSERT_NE(widget, nullptr);
      const PixelRect rect = MapDialogRect(units, item.x, item.y, item.cx, item.cy);
      EXPECT_EQ(widget->pos(), QPoint(rect.x, rect.y));
      // The static's type is a number in the low bits, not a set of flags: SS_ICON is 3, which
      // shares bits with SS_CENTER (1) and SS_RIGHT (2), so it has to be masked and compared
      // whole. The class is checked too, because the same bits mean something else in a button's
      // style.
      if ((item.style & SS_TYPEMASK) == SS_ICON && item.controlClass == ControlClass::kStatic) {
        EXPECT_EQ(widget->size(), QSize(32, 32)) << "an icon static takes its icon's size";
      } else {
        EXPECT_EQ(widget->size(), QSize(rect.width, rect.height));
      }
      // isVisibleTo asks about the control relative to the window, so the result does not hang on
      // whether the window itself is on screen.
      EXPECT_EQ(widget->isVisibleTo(&window), (item.style & WS_VISIBLE) != 0);
      // Only labels with text are measured; other widgets and an icon's label pass by.
      if (const auto* label = qobject_cast<const QLabel*>(widget);
          label && !label->text().isEmpty()) {
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << "the text is cut: " << label->text().toStdString();
      }
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogLayoutTest,
                         testing::Values(TemplateCase{"Calculator", &kCalculatorTemplate},
                                         TemplateCase{"AboutBox", &kAboutBoxTemplate},
                                         TemplateCase{"Planner", &kPlannerTemplate}),
                         testing::PrintToStringParamName());

struct FontCase {
  std::string name;
  int templateId;
  QString substitute;
  int pointSize;
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class DialogFontTest : public testing::TestWithParam<FontCase> {};

TEST_P(DialogFontTest, TheTemplateFaceBecomesItsLinuxSubstitute) {
  const FontCase& c = GetParam();
  // Without the family Qt would silently pick another font, and the test would then judge the
  // machine instead of the mapping.
  if (!QFontDatabase::hasFamily(c.substitute)) GTEST_SKIP() << "not installed";
  CDialog dialog(static_cast<UINT>(c.templateId));
  RunModal(dialog, [&](QWidget& window) {
    // QFontInfo reports the family that was actually matched; font().family() would only repeat
    // the one requested.
    EXPECT_EQ(QFontInfo(window.font()).family(), c.substitute);
    EXPECT_EQ(window.font().pointSize(), c.pointSize);
    EXPECT_EQ(window.font().weight(), QFont::Normal);
    EXPECT_FALSE(window.font().italic());
    // This search is recursive, unlike the one in ItemWidget, so widgets nested inside controls
    // must have the substitute as well.
    for (const QWidget* child : window.findChildren<QWidget*>()) {
      EXPECT_EQ(QFontInfo(child->font()).family(), c.substitute)
          << child->objectName().toStdString();
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Fonts, DialogFontTest,
                         testing::Values(FontCase{"Calculator", IDD_CALCULATOR, "IPAPMincho", 12},
                                         FontCase{"AboutBox", IDD_ABOUT_BOX, "IPAPGothic", 9},
                                         FontCase{"Planner", IDD_PLANNER, "IPAPMincho", 12}),
                         testing::PrintToStringParamName());

TEST(DialogStylesTest, CalculatorWindowAndControls) {
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](QWidget& window) {
    const Qt::WindowFlags flags = window.windowFlags();
    // The type has to be compared under the mask: Qt::Dialog contains the bit of Qt::Window, so
    // testing that flag alone would accept a dialog too.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window) << "a window of its own in the task bar";
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    // The cast doubles as a check of the widget's class, since it gives nullptr for anything but a
    // push button.
    const auto* enter = qobject_cast<QPushButton*>(Control(window, IDOK));
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->text(), "enter");
    EXPECT_TRUE(enter->isDefault());
    EXPECT_EQ(enter->focusPolicy(), Qt::StrongFocus);

    // The four fields are plain line edits: no validator, mask or length limit holds back what is
    // typed.
    for (const int id : {IDC_NUMERATOR, IDC_DENOMINATOR, IDC_REPETITIONS, IDC_WIN_PERCENT}) {
      SCOPED_TRACE(id);
      const auto* edit = qobject_cast<QLineEdit*>(Control(window, id));
      ASSERT_NE(edit, nullptr);
      EXPECT_TRUE(edit->text().isEmpty());
      EXPECT_TRUE(edit->hasFrame()) << "border";
      EXPECT_FALSE(edit->isReadOnly());
      EXPECT_EQ(edit->validator(), nullptr);
      EXPECT_TRUE(edit->inputMask().isEmpty());
      // Compared with a fresh QLineEdit, so the toolkit's default is not written down here as a
      // number.
      EXPECT_EQ(edit->maxLength(), QLineEdit().maxLength()) << "the widget's own limit";
      EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus) << "tab stop";
    }

    // The template's seven statics on the screen; the hidden labels are the screen reader's.
    QList<QLabel*> labels;
    // isHidden is true only for a label hidden itself, not for one whose parent is not shown.
    for (QLabel* label : window.findChildren<QLabel*>()) {
      if (!label->isHidden()) labels.append(label);
    }
    EXPECT_EQ(labels.size(), 7);
    for (const QLabel* label : labels) {
      SCOPED_TRACE(label->text().toStdString());
      EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
      // The title is recognised by its text and is the one label expected centred; the rest are
      // left-aligned. The mask drops the vertical alignment, which is not under test.
      const bool title = label->text() == QString::fromUtf8("当選確率の計算");
      EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask,
                title ? Qt::AlignHCenter : Qt::AlignLeft);
    }
  });
}

TEST(DialogPlacementTest, DialogWithoutOwnerOpensCentredInTheWorkArea) {
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    // The frame geometry includes the title bar and borders, and the available geometry leaves out
    // space reserved by panels, so the whole window is centred in the usable area.
    const QPoint offset = window.frameGeometry().center() - area.center();
    // Centres are whole pixels, so rounding may leave them one apart.
    EXPECT_LE(std::abs(offset.x()), 1);
    EXPECT_LE(std::abs(offset.y()), 1);
  });
}

}  // namespace
