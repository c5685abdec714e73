#pragma once

#include <QDialog>
#include <QEventLoop>
#include <QMenu>
#include <memory>
#include <optional>
#include <vector>

#include "platform/backend.h"
#include "platform/dialog_units.h"
#include "platform/win_vocabulary.h"

class CWnd;
class QCloseEvent;
class QEvent;
class QContextMenuEvent;
class QKeyEvent;
class QPaintEvent;

// The Qt window of a CDialog. It paints through the dialog (paint event -> WM_PAINT, an
// owner-drawn control's -> WM_DRAWITEM) and turns the user's actions into the neutral events of
// the face's modal loop (backend::DialogEvent), which the face carries out at once, while the
// toolkit's event is handled (what a handler does is done when the toolkit goes on):
//   a button's click                     -> a command (Escape and QDialog::reject: IDCANCEL)
//   the close button                     -> the system command SC_CLOSE
//   the dialog manager's keys (Enter, Escape, Alt+Space, Alt+F4, Shift+F10, the Menu key, F1,
//   the arrows) that the face takes      -> a key; the others stay the focused control's
//   right click on the background        -> the context menu at the click's screen point
//   the window gone from the screen      -> its loss
// Tab stays Qt's, whose focus chain follows the plan's tab order. A window without a maximise
// box does not stay maximised, whoever asks.
class DialogWidget final : public QDialog {
 public:
  DialogWidget(CWnd& dialog, QWidget* parent, Qt::WindowFlags flags);

  // What the window keeps for the layer's default processing: the style of its template, the
  // icons WM_SETICON gave it, and its system menu once asked for.
  struct WindowState {
    DWORD style = 0;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    std::unique_ptr<QMenu> systemMenu;
  };
  WindowState& State() { return m_state; }

  // The dialog the window belongs to.
  CWnd& Dialog() const { return m_dialog; }

  // The base units of the window's font.
  DialogBaseUnits Units() const { return m_units; }
  void SetUnits(DialogBaseUnits units) { m_units = units; }

  // The dialog's controls in template order, as they are made; the last tab stop made.
  std::vector<QWidget*>& Controls() { return m_controls; }
  QWidget*& LastTabStop() { return m_lastTabStop; }

  // Runs the Qt event loop until the dialog ends (none) or the application quits (the window's
  // loss).
  backend::DialogEvent NextEvent();

  // The dialog has ended with `result`: no event is waited for any more.
  void End(int result);
  // Creates the window on the platform before it is shown, leaving its controls without
  // native windows of their own.
  void CreatePlatformWindow() { create(); }

  // The window is gone from the screen (destroyed from outside): the dialog hears of its loss.
  // Nothing when the dialog has ended.
  void Lose();

  bool HasEnded() const { return m_ended; }
  // The code the dialog ended with; 0 while it runs.
  int Result() const { return m_result; }

  // Inside the paint event: a CPaintDC may open.
  bool IsPainting() const { return m_paintEvent != nullptr; }

  // Paints the window the way Qt does; only inside the paint event it is handling.
  void PaintDefault();

  // Has the owner-drawn control `control` (identifier `id`) drawn by the dialog: WM_DRAWITEM
  // with a device context open on the control. Only inside the control's paint event.
  void DrawItem(int id, QWidget& control);

  // A click of the button with identifier `id`.
  void ButtonClicked(int id);

  // Lets the dialog see the system keys (Alt+Space, Alt+F4) before `control` does.
  void WatchControl(QWidget& control);

  bool eventFilter(QObject* watched, QEvent* event) override;

  void reject() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Has the face carry `event` out.
  void Post(const backend::DialogEvent& event);
  // The index of the control with the focus; none for the background.
  std::optional<std::size_t> FocusIndex() const;
  // A key the dialog manager takes, queued; true when `event` was one.
  bool HandleKey(const QKeyEvent& event);

  CWnd& m_dialog;
  WindowState m_state;
  DialogBaseUnits m_units;
  std::vector<QWidget*> m_controls;
  QWidget* m_lastTabStop = nullptr;
  QEventLoop* m_waiting = nullptr;
  QPaintEvent* m_paintEvent = nullptr;
  bool m_ended = false;
  int m_result = 0;
};
