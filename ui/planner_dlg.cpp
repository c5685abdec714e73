/*
 * Runs the planner's window: the texts of the edit fields go into a PlannerInput,
 * MakePlannerReport turns them into a report, and the report is spread over the dialog's texts,
 * tables and curve. Compute is the hub, run when the dialog opens and again on a click of the
 * button or the check box. It stores the report in m_report and invalidates the curve; OnDrawItem
 * later paints from that stored report and computes nothing. Keep copies the fields into the
 * caller's PlannerFieldTexts, from which OnInitDialog fills them at the next opening. Drawing
 * relies on PlotFrame for positions and on LabelPlacer to keep texts apart.
 */
#include "ui/planner_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/fields.h"
#include "calc/format_result.h"
#include "platform/dc.h"
#include "platform/win_string.h"
#include "platform/wnd.h"
#include "res/resource.h"
#include "res/templates.h"

namespace {

// The message line's text for each problem, in the order of PlannerProblem.
struct ProblemMessage {
  PlannerProblem problem;
  UINT stringId;
};
// kNone has no entry, so the search in Compute leaves the message empty when nothing is wrong. A
// new problem needs an entry here, or its message line stays blank.
constexpr ProblemMessage kProblemMessages[] = {
    {PlannerProblem::kWins, IDS_PLAN_BAD_WINS},
    {PlannerProblem::kChance, IDS_PLAN_BAD_CHANCE},
    {PlannerProblem::kDraws, IDS_PLAN_BAD_DRAWS},
    {PlannerProblem::kTarget, IDS_PLAN_BAD_TARGET},
    {PlannerProblem::kPity, IDS_PLAN_BAD_PITY},
    {PlannerProblem::kSoftPity, IDS_PLAN_BAD_SOFT_PITY},
    {PlannerProblem::kSoftStep, IDS_PLAN_BAD_SOFT_STEP},
    {PlannerProblem::kSoftPair, IDS_PLAN_SOFT_PAIR},
    {PlannerProblem::kCurrent, IDS_PLAN_BAD_CURRENT},
    {PlannerProblem::kCurrentPastPity, IDS_PLAN_CURRENT_PAST_PITY},
    {PlannerProblem::kFeatured, IDS_PLAN_BAD_FEATURED},
    {PlannerProblem::kGuaranteeAlone, IDS_PLAN_GUARANTEE_ALONE},
    {PlannerProblem::kCost, IDS_PLAN_BAD_COST},
    {PlannerProblem::kTooLong, IDS_PLAN_TOO_LONG},
    {PlannerProblem::kNotANumber, IDS_PLAN_NOT_A_NUMBER},
};

// The result is a copy, since the CString that holds the loaded text ends with this call.
std::string Loaded(UINT nID) {
  CString text;
  text.LoadString(nID);
  return std::string(static_cast<LPCTSTR>(text));
}

// The curve's colours.
constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kFrame = RGB(160, 160, 160);
constexpr COLORREF kGrid = RGB(224, 224, 224);
constexpr COLORREF kAxis = RGB(0, 0, 0);
constexpr COLORREF kLine = RGB(0, 70, 200);
constexpr COLORREF kTargetMark = RGB(210, 30, 30);
constexpr COLORREF kDrawsMark = RGB(20, 150, 60);
constexpr COLORREF kRequest = RGB(230, 130, 0);

// "回" and "％" in CP932, for the axes' labels.
constexpr std::string_view kTimes = "\x89\xf1";
constexpr std::string_view kPercent = "\x81\x93";

// Where the plot lies in the curve's area, and how draws and percentages map onto it.
struct PlotFrame {
  // Pixel edges of the plot. y grows downwards, so bottom is the larger number and stands for 0
  // percent.
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  // The draws at the right edge. While it is 0, X answers the left edge instead of dividing by it.
  double endDraws = 0;

  // Scales linearly and clamps to the plot: with left 40, right 440 and endDraws 200, 50 draws
  // give 0.25 * 400 + 40 = 140, and 300 draws stay at 440. Draws that are not finite go to the
  // left edge, so lround never gets a NaN.
  int X(double draws) const {
    const double share = endDraws > 0 && std::isfinite(draws) ? draws / endDraws : 0.0;
    return left + static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * (right - left)));
  }
  // Subtracts from the bottom because a higher chance lies higher up: with top 10 and bottom 210,
  // 25 percent gives 210 - 50 = 160.
  int Y(double percent) const {
    const double share = std::isfinite(percent) ? percent / 100.0 : 0.0;
    return bottom - static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * (bottom - top)));
  }
};

void Text(CDC& dc, int x, int y, std::string_view text) {
  dc.TextOut(x, y, text.data(), static_cast<int>(text.size()));
}

int TextWidth(const CDC& dc, std::string_view text) {
  return static_cast<int>(dc.GetTextExtent(text.data(), static_cast<int>(text.size())).cx);
}

// Draws labels where they overlap no label drawn before them and lie inside the area: a label
// that cannot be placed so is left out.
class LabelPlacer {
 public:
  LabelPlacer(CDC& dc, const RECT& area) : m_dc(dc), m_area(area) {}

  // Draws `text` with its top-left corner at (x, y); returns whether it was drawn.
  bool Place(int x, int y, std::string_view text) {
    // Measured in the font selected now, so the font must not change between placing and drawing.
    const SIZE size = m_dc.GetTextExtent(text.data(), static_cast<int>(text.size()));
    const RECT box = {x, y, x + static_cast<int>(size.cx), y + static_cast<int>(size.cy)};
    if (box.left < m_area.left || box.top < m_area.top || box.right > m_area.right ||
        box.bottom > m_area.bottom) {
      return false;
    }
    for (const RECT& placed : m_placed) {
      // Strict comparisons let boxes touch: one that ends at x 20 and one that begins at 20 do not
      // overlap.
      if (box.left < placed.right && placed.left < box.right && box.top < placed.bottom &&
          placed.top < box.bottom) {
        return false;
      }
    }
    // Only a label that is drawn is recorded, so a refused one blocks no later label.
    m_placed.push_back(box);
    Text(m_dc, x, y, text);
    return true;
  }

 private:
  // Held by reference: the CDC has to outlive the placer.
  CDC& m_dc;
  RECT m_area;
  std::vector<RECT> m_placed;
};

// LineTo leaves out the end pixel, so a caller that needs it passes a point one further on.
void Line(CDC& dc, int x0, int y0, int x1, int y1) {
  dc.MoveTo(x0, y0);
  dc.LineTo(x1, y1);
}

}  // namespace

// IDOK is bound to the computation, which is why Enter computes rather than closes. Edits of a
// field have no entry: typed text counts only from the next click or Enter.
constexpr MessageMapEntry CPlannerDlg::kMessageEntries[] = {
    {WM_DRAWITEM, 0, 0, Handler<&CPlannerDlg::OnDrawItem>},
    {WM_COMMAND, BN_CLICKED, IDOK, Handler<&CPlannerDlg::OnClickedCompute>},
    {WM_COMMAND, BN_CLICKED, IDC_PLAN_GUARANTEED, Handler<&CPlannerDlg::OnClickedCompute>},
};

constexpr MessageMap CPlannerDlg::kMessageMap = {&CDialog::kMessageMap, kMessageEntries};

const MessageMap* CPlannerDlg::GetMessageMap() const { return &kMessageMap; }

// `kept` is stored as a pointer, so the struct behind it has to outlive the dialog.
CPlannerDlg::CPlannerDlg(std::string_view numerator, std::string_view denominator,
                         std::string_view repetitions, CWnd* pParent, PlannerFieldTexts* kept)
    : CDialog(IDD_PLANNER, pParent),
      m_kept(kept),
      m_numerator(numerator),
      m_denominator(denominator),
      m_repetitions(repetitions) {}

BOOL CPlannerDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Compared as text, not as numbers: a change from "1" to "01" in the calculator counts as a
  // change.
  const std::array<std::string, 3> fromCalculator = {m_numerator, m_denominator, m_repetitions};
  std::array<std::string, PlannerFieldTexts::kCount> texts{};
  if (m_kept != nullptr && m_kept->kept) texts = m_kept->texts;
  // The calculator's chance and draws, unless they are what they were when the planner last
  // opened: then what was typed here stays.
  if (m_kept == nullptr || !m_kept->kept || m_kept->fromCalculator != fromCalculator) {
    // Places 1 to 3 are numerator, denominator and draws in kFieldIds, so a new order there must
    // be followed here. If the calculator goes from 1/100 to 1/200, these three are replaced,
    // while kept wins, pity or cost stay.
    texts[1] = m_numerator;
    texts[2] = m_denominator;
    texts[3] = m_repetitions;
  }
  // Updated only after the comparison above; done earlier, the two would always be equal and the
  // calculator's new values would never arrive.
  if (m_kept != nullptr) m_kept->fromCalculator = fromCalculator;
  for (std::size_t i = 0; i < kFieldIds.size(); ++i) SetDlgItemText(kFieldIds[i], texts[i].c_str());
  // Has to come before Compute, whose call of Keep overwrites the kept guarantee with the state of
  // the box.
  if (m_kept != nullptr && m_kept->kept) {
    CheckDlgButton(IDC_PLAN_GUARANTEED, m_kept->guaranteed ? BST_CHECKED : BST_UNCHECKED);
  }
  // Reads the texts back from the controls, so the fields must be filled by now.
  Compute();
  return TRUE;
}

void CPlannerDlg::OnClickedCompute() { Compute(); }

void CPlannerDlg::OnCancel() {
  // Comes before the base ends the dialog, since Keep reads the controls.
  Keep();
  CDialog::OnCancel();
}

void CPlannerDlg::Keep() {
  if (m_kept == nullptr) return;
  for (std::size_t i = 0; i < kFieldIds.size(); ++i) {
    char buffer[kFieldBufferSize] = {};
    if (const CWnd* field = GetDlgItem(kFieldIds[i]); field != nullptr) {
      const int length = field->GetWindowText(buffer, static_cast<int>(kFieldReadLimit));
      // A field whose control is not found keeps its former text.
      m_kept->texts[i].assign(buffer, static_cast<std::size_t>(length));
    }
  }
  m_kept->guaranteed = IsDlgButtonChecked(IDC_PLAN_GUARANTEED) == BST_CHECKED;
  m_kept->kept = true;
}

void CPlannerDlg::Compute() {
  // The views in `texts` and `input` point into these buffers, so they must live until the report
  // is made.
  char buffers[kFieldIds.size()][kFieldBufferSize] = {};
  std::string_view texts[kFieldIds.size()];
  for (std::size_t i = 0; i < kFieldIds.size(); ++i) {
    if (const CWnd* field = GetDlgItem(kFieldIds[i]); field != nullptr) {
      const int length = field->GetWindowText(buffers[i], static_cast<int>(kFieldReadLimit));
      texts[i] = std::string_view(buffers[i], static_cast<std::size_t>(length));
    }
  }
  // The braces follow the member order of PlannerInput (numerator, denominator, wins, draws, pity,
  // cost), the indices that of kFieldIds, where wins come first. Hence 1, 2, 0, 3, 5, 10.
  PlannerInput input{texts[1], texts[2], texts[0], texts[3], texts[5], texts[10]};
  input.target = texts[4];
  input.softPity = texts[6];
  input.softStep = texts[7];
  input.current = texts[8];
  input.featured = texts[9];
  input.guaranteed = IsDlgButtonChecked(IDC_PLAN_GUARANTEED) == BST_CHECKED;
  m_report = MakePlannerReport(input);
  // Kept on each computation too, not only when the dialog is cancelled.
  Keep();

  // A text the report leaves empty clears its control, so no figure of an earlier computation
  // stays beside a problem message.
  SetDlgItemText(IDC_PLAN_CHANCE, m_report.chance.c_str());
  SetDlgItemText(IDC_PLAN_PERCENT, m_report.percent.c_str());
  SetDlgItemText(IDC_PLAN_DRAWS_COST, m_report.drawsCost.c_str());
  SetDlgItemText(IDC_PLAN_TARGET_DRAWS, m_report.targetDraws.c_str());
  SetDlgItemText(IDC_PLAN_TARGET_COST, m_report.targetCost.c_str());
  SetDlgItemText(IDC_PLAN_EXPECTED_DRAWS, m_report.expectedDraws.c_str());
  SetDlgItemText(IDC_PLAN_EXPECTED_COST, m_report.expectedCost.c_str());
  // What the expectation counts: the first win, or the K-th (featured) win.
  if (m_report.expectedWins == 1 && !m_report.featuredWins) {
    // A report stopped by a problem still has expectedWins 1 and featuredWins false, so it gets
    // these headings as well.
    SetDlgItemText(IDC_PLAN_EXPECTED_DRAWS_HEAD, Loaded(IDS_PLAN_FIRST_MEAN).c_str());
    SetDlgItemText(IDC_PLAN_EXPECTED_COST_HEAD, Loaded(IDS_PLAN_FIRST_MEAN_COST).c_str());
  } else {
    // The count is put before the loaded text: three wins give a heading that starts with 3. One
    // featured win also comes here and starts with 1.
    SetDlgItemText(
        IDC_PLAN_EXPECTED_DRAWS_HEAD,
        std::to_string(m_report.expectedWins)
            .append(Loaded(m_report.featuredWins ? IDS_PLAN_FEATURED_MEAN : IDS_PLAN_WINS_MEAN))
            .c_str());
    SetDlgItemText(IDC_PLAN_EXPECTED_COST_HEAD, Loaded(IDS_PLAN_WINS_MEAN_COST).c_str());
  }
  std::string message;
  for (const ProblemMessage& entry : kProblemMessages) {
    if (entry.problem == m_report.problem) message = Loaded(entry.stringId);
  }
  SetDlgItemText(IDC_PLAN_MESSAGE, message.c_str());
  for (std::size_t row = 0; row < m_report.targets.size(); ++row) {
    const PlannerTargetRow& target = m_report.targets[row];
    // The control ids must run on without gaps, row by row: row 2 starts at the first id plus
    // twice kPlannerTargetColumns.
    const int first = IDC_PLAN_TARGET_FIRST + static_cast<int>(row * kPlannerTargetColumns);
    SetDlgItemText(first, target.percent.c_str());
    SetDlgItemText(first + 1, target.draws.c_str());
    SetDlgItemText(first + 2, target.wholeDraws.c_str());
    SetDlgItemText(first + 3, target.cost.c_str());
  }
  for (std::size_t column = 0; column < m_report.multiples.size(); ++column) {
    // Ids go in pairs, draws then chance: column 2 uses the first id plus 4 and plus 5.
    const int first = IDC_PLAN_MULTIPLE_FIRST + static_cast<int>(column * 2);
    SetDlgItemText(first, m_report.multiples[column].draws.c_str());
    SetDlgItemText(first + 1, m_report.multiples[column].percent.c_str());
  }
  // Only marks the control for painting; the drawing follows with WM_DRAWITEM.
  if (CWnd* curve = GetDlgItem(IDC_PLAN_CURVE); curve != nullptr) curve->Invalidate();
}

// Later steps paint over earlier ones: grid, axes, curve, given draws, milestones, legend, frame.
// Labels work the other way round, as the one placed first keeps its spot.
void CPlannerDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (nIDCtl != IDC_PLAN_CURVE || lpDrawItemStruct == nullptr) return;
  CDC dc;
  if (!dc.Attach(lpDrawItemStruct->hDC)) return;
  const RECT area = lpDrawItemStruct->rcItem;
  dc.FillSolidRect(&area, kBackground);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kAxis);

  const PlanCurve& curve = m_report.curve;
  const std::string top = std::string("100").append(kPercent);
  const std::string end =
      curve.points.empty() ? std::string() : FormatResult(curve.endDraws).append(kTimes);
  const int textHeight = static_cast<int>(dc.GetTextExtent("0", 1).cy);
  PlotFrame frame;
  // The margins are sized for the labels: the widest scale text starts 2 pixels inside the area,
  // the upper one 2 pixels below its top, and those under the axis end 3 pixels above its bottom.
  frame.left = area.left + TextWidth(dc, top) + 6;
  frame.top = area.top + textHeight / 2 + 2;
  frame.right = area.right - 8;
  frame.bottom = area.bottom - textHeight - 6;
  frame.endDraws = curve.endDraws;
  LabelPlacer labels(dc, area);

  // The grid at every quarter, the scale at 0, 50 and 100.
  dc.SetDCPenColor(kGrid);
  for (int quarter = 1; quarter <= 4; ++quarter) {
    const int y = frame.Y(25.0 * quarter);
    Line(dc, frame.left, y, frame.right, y);
  }
  const struct {
    double percent;
    std::string text;
  } scale[] = {{0, "0"}, {50, "50"}, {100, top}};
  for (const auto& mark : scale) {
    labels.Place(frame.left - 4 - TextWidth(dc, mark.text), frame.Y(mark.percent) - textHeight / 2,
                 mark.text);
  }
  dc.SetDCPenColor(kAxis);
  Line(dc, frame.left, frame.top, frame.left, frame.bottom);
  // One past the right edge, so that the pixel at frame.right is drawn.
  Line(dc, frame.left, frame.bottom, frame.right + 1, frame.bottom);
  if (!end.empty()) labels.Place(frame.right - TextWidth(dc, end), frame.bottom + 3, end);
  labels.Place(frame.left - TextWidth(dc, "0") / 2, frame.bottom + 3, "0");

  if (curve.points.size() >= 2) {
    std::vector<POINT> line;
    line.reserve(curve.points.size());
    for (const CurvePoint& point : curve.points) {
      line.push_back({frame.X(point.draws), frame.Y(point.percent)});
    }
    dc.SetDCPenColor(kLine);
    dc.Polyline(line.data(), static_cast<int>(line.size()));
    // The last point too, which a line leaves out.
    Line(dc, line.back().x, line.back().y, line.back().x + 1, line.back().y);
  }
  // The given draws: a line up to the curve where they lie on the chart; past its end, an
  // arrow at its right edge at their chance, and the draws named.
  const std::optional<CurvePoint>& request = m_report.request;
  // A comparison with NaN is false, so draws that are NaN are left out just like negative ones.
  const bool requestShown = request && curve.points.size() >= 2 && request->draws >= 0;
  if (requestShown && request->draws <= curve.endDraws) {
    const int x = frame.X(request->draws);
    dc.SetDCPenColor(kRequest);
    Line(dc, x, frame.bottom, x, frame.Y(request->percent));
  } else if (requestShown) {
    const int y = frame.Y(request->percent);
    dc.SetDCPenColor(kRequest);
    // Five upright strokes form an arrowhead pointing right: the first, at right - 4, is 9 pixels
    // high (y - 4 to y + 4), the last, at right, a single pixel at y.
    for (int i = 0; i < 5; ++i) {
      Line(dc, frame.right - 4 + i, y - 4 + i, frame.right - 4 + i, y + 5 - i);
    }
    dc.SetTextColor(kRequest);
    // Named under the chart, left of its end, where no curve runs.
    const std::string beyond = FormatResult(request->draws).append(Loaded(IDS_PLAN_BEYOND_CHART));
    // Ends 12 pixels left of the label for the chart's end, so the two do not collide.
    labels.Place(frame.right - TextWidth(dc, end) - 12 - TextWidth(dc, beyond), frame.bottom + 3,
                 beyond);
    dc.SetTextColor(kAxis);
  }
  bool hasTargets = false;
  bool hasMultiples = false;
  for (const CurveMilestone& milestone : curve.milestones) {
    const int x = frame.X(milestone.point.draws);
    const int y = frame.Y(milestone.point.percent);
    // The right and bottom edges are not filled, so this is a 5 by 5 square centred on the point.
    const RECT mark = {x - 2, y - 2, x + 3, y + 3};
    const bool target = milestone.kind == CurveMilestone::Kind::kTarget;
    (target ? hasTargets : hasMultiples) = true;
    dc.FillSolidRect(&mark, target ? kTargetMark : kDrawsMark);
  }
  // The legend, in the lower right where the curve has already risen: each kind of mark that
  // is drawn, with what it stands for.
  if (curve.points.size() >= 2) {
    struct LegendEntry {
      COLORREF colour;
      bool line;
      UINT text;
    };
    std::vector<LegendEntry> entries;
    if (hasTargets) entries.push_back({kTargetMark, false, IDS_PLAN_LEGEND_TARGETS});
    if (hasMultiples) entries.push_back({kDrawsMark, false, IDS_PLAN_LEGEND_MULTIPLES});
    if (requestShown) entries.push_back({kRequest, true, IDS_PLAN_LEGEND_DRAWS});
    // Stacked upwards from the axis: three entries of height 12 start at bottom - 40 and end at
    // bottom - 4.
    int y = frame.bottom - 4 - textHeight * static_cast<int>(entries.size());
    for (const LegendEntry& entry : entries) {
      const std::string text = Loaded(entry.text);
      const int x = frame.right - 4 - TextWidth(dc, text) - 10;
      const int middle = y + textHeight / 2;
      // The sample mark is drawn only with its text, so none stands unexplained.
      if (labels.Place(x + 10, y, text)) {
        if (entry.line) {
          dc.SetDCPenColor(entry.colour);
          Line(dc, x + 3, y + 2, x + 3, y + textHeight - 2);
        } else {
          const RECT mark = {x + 1, middle - 2, x + 6, middle + 3};
          dc.FillSolidRect(&mark, entry.colour);
        }
      }
      // Moves on even when a label was refused, so the other entries keep their rows.
      y += textHeight;
    }
  }
  dc.SetDCPenColor(kFrame);
  dc.MoveTo(area.left, area.top);
  dc.LineTo(area.right - 1, area.top);
  dc.LineTo(area.right - 1, area.bottom - 1);
  dc.LineTo(area.left, area.bottom - 1);
  dc.LineTo(area.left, area.top);
  // The handle came with the message and is not owned here, so it is released before `dc` ends.
  dc.Detach();
}
