#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QString>
#include <QStyle>
#include <QStyleOptionFrame>
#include <ostream>
#include <string>

#include "platform/dialog.h"
#include "platform/wnd.h"
#include "res/resource.h"
#include "tests/contract/control_state_contract.h"
#include "tests/contract/field_texts.h"
#include "tests/contract/window_text_cases.h"
#include "tests/platform/qt_test_support.h"

// The texts of windows speak CP932 byte strings: GetWindowText copies a field's text
// converted to CP932, cut to the read limit without splitting a character, and returns the
// bytes copied; SetWindowText takes CP932 bytes.

namespace {

QString FromUtf16(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

class GetWindowTextTest : public testing::TestWithParam<WindowTextReadCase> {};

TEST_P(GetWindowTextTest, CopiesCp932BytesUpToTheLimit) {
  const WindowTextReadCase& c = GetParam();
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](QWidget& window) {
    qobject_cast<QLineEdit*>(Control(window, IDC_NUMERATOR))->setText(FromUtf16(c.fieldText));
    ExpectReadAsTheCaseSays(*dialog.GetDlgItem(IDC_NUMERATOR), c);
  });
}

INSTANTIATE_TEST_SUITE_P(Contract, GetWindowTextTest, testing::ValuesIn(WindowTextReadCases()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(GetWindowTextTest, LimitBelowOneWritesNothing) {
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](QWidget& window) {
    qobject_cast<QLineEdit*>(Control(window, IDC_NUMERATOR))->setText("319");
    char buffer[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(dialog.GetDlgItem(IDC_NUMERATOR)->GetWindowText(buffer, 0), 0);
    EXPECT_EQ(buffer[0], '#');
  });
}

TEST(GetWindowTextTest, DialogTextIsItsCaption) {
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](QWidget&) {
    char buffer[100];
    EXPECT_EQ(dialog.GetWindowText(buffer, 100), 8);
    EXPECT_STREQ(buffer, "Varnodel");
  });
}

class SetWindowTextTest : public testing::TestWithParam<WindowTextWriteCase> {};

TEST_P(SetWindowTextTest, ReplacesTheWholeTextWithTheDecodedBytes) {
  const WindowTextWriteCase& c = GetParam();
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](QWidget& window) {
    qobject_cast<QLineEdit*>(Control(window, IDC_WIN_PERCENT))->setText("old text");
    dialog.GetDlgItem(IDC_WIN_PERCENT)->SetWindowText(c.cp932);
    EXPECT_EQ(FieldText(window, IDC_WIN_PERCENT), FromUtf16(c.shown));
  });
}

INSTANTIATE_TEST_SUITE_P(Contract, SetWindowTextTest, testing::ValuesIn(WindowTextWriteCases()),
                         [](const auto& row) { return std::string(row.param.name); });

// A write is one undoable step: Ctrl+Z brings back the text the field held, Ctrl+Y the
// written text again; the caret stands at the start with nothing selected.
TEST(SetWindowTextTest, IsOneUndoableStep) {
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](QWidget& window) {
    auto* edit = qobject_cast<QLineEdit*>(Control(window, IDC_WIN_PERCENT));
    edit->setFocus(Qt::TabFocusReason);
    TypeText("12");
    dialog.GetDlgItem(IDC_WIN_PERCENT)->SetWindowText("63.27");
    EXPECT_EQ(edit->text(), "63.27");
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_FALSE(edit->hasSelectedText());
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "12") << "undo";
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "63.27") << "redo";
  });
}

struct StartCase {
  std::string name;
  int id;
  const char* bytes;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class RenderedFieldTest : public testing::TestWithParam<StartCase> {};

// A text written into a field longer than the field shows its beginning: the field looks as
// it does after Home, not as after End. Run at 1x and at QT_SCALE_FACTOR=2.
TEST_P(RenderedFieldTest, ShowsAWrittenTextFromItsStart) {
  const StartCase& c = GetParam();
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](QWidget& window) {
    auto* edit = qobject_cast<QLineEdit*>(Control(window, c.id));
    // No caret blinks in an unfocused field.
    Control(window, IDOK)->setFocus(Qt::TabFocusReason);
    edit->setText("x");
    edit->end(false);
    dialog.GetDlgItem(c.id)->SetWindowText(c.bytes);
    ASSERT_GT(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width())
        << "the text fits the field";
    const QImage written = edit->grab().toImage();
    edit->end(false);
    const QImage atEnd = edit->grab().toImage();
    edit->home(false);
    const QImage atStart = edit->grab().toImage();
    EXPECT_TRUE(written == atStart) << "the written text does not show from its start";
    EXPECT_FALSE(written == atEnd);
  });
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderedFieldTest,
                         testing::Values(
                             // "確率99%まで", the message of an unreachable target.
                             // 2^70 draws, as a result shows them.
                             StartCase{"long_number_in_repetitions", IDC_REPETITIONS,
                                       "1180591620717411300000.00"},
                             StartCase{"long_number_in_percentage", IDC_WIN_PERCENT,
                                       "-1.04e+95 -1.04e+95 -1.04e+95"}),
                         testing::PrintToStringParamName());

// The width a line edit gives its text: its contents less its text margins and the two pixels
// it keeps clear on each side.
int TextAreaWidth(const QLineEdit& edit) {
  QStyleOptionFrame frame;
  frame.initFrom(&edit);
  frame.rect = edit.contentsRect();
  frame.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                &frame, &edit)
                                    : 0;
  frame.midLineWidth = 0;
  frame.state |= QStyle::State_Sunken;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &edit);
  const QMargins margins = edit.textMargins();
  return contents.width() - margins.left() - margins.right() - 2 * 2;
}

class WrittenTextFitTest : public testing::TestWithParam<WrittenFieldText> {};

// Every text the calculator writes into a field shows whole, measured in the field's font, and
// the field does not scroll when its caret goes to the end. Run at 1x and at QT_SCALE_FACTOR=2.
TEST_P(WrittenTextFitTest, ShowsWholeInItsField) {
  const WrittenFieldText& c = GetParam();
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](QWidget& window) {
    auto* edit = qobject_cast<QLineEdit*>(Control(window, c.id));
    Control(window, IDOK)->setFocus(Qt::TabFocusReason);
    dialog.GetDlgItem(c.id)->SetWindowText(c.cp932.c_str());
    ASSERT_EQ(edit->text(), FromUtf16(c.shown));
    const int advance = edit->fontMetrics().horizontalAdvance(edit->text());
    EXPECT_LE(advance, TextAreaWidth(*edit))
        << advance << " px of text in " << edit->font().family().toStdString() << ", in a field "
        << edit->width() << " px wide with " << TextAreaWidth(*edit) << " px for its text";
    const QImage written = edit->grab().toImage();
    edit->end(false);
    EXPECT_TRUE(edit->grab().toImage() == written) << "the field scrolls to show its end";
  });
}

INSTANTIATE_TEST_SUITE_P(Contract, WrittenTextFitTest, testing::ValuesIn(WrittenFieldTexts()),
                         [](const auto& row) { return std::string(row.param.name); });

// A control's state is the widget's own: the check box shows what CheckDlgButton wrote, and a
// click on it is what IsDlgButtonChecked reads.
TEST(ControlStateTest, GoesThroughTheWidgetsOwnState) {
  CDialog dialog(IDD_PLANNER);
  RunModal(dialog, [&](QWidget& window) {
    ExpectControlStatesAsTheContractSays(dialog);
    auto* box = qobject_cast<QAbstractButton*>(Control(window, IDC_PLAN_GUARANTEED));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    box->click();
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_PLAN_GUARANTEED), BST_UNCHECKED);
  });
}

TEST(WindowTextTest, NothingHappensWithoutAWindow) {
  CDialog dialog(IDD_CALCULATOR);
  char buffer[8] = "#######";
  EXPECT_EQ(dialog.GetWindowText(buffer, 8), 0);
  EXPECT_STREQ(buffer, "");
  dialog.SetWindowText("x");
  EXPECT_EQ(dialog.GetDlgItem(IDC_NUMERATOR), nullptr);
}

}  // namespace
