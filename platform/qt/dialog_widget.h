#pragma once

#include <QDialog>
#include <QMenu>
#include <memory>
#include <optional>
#include <vector>

#include "platform/dialog_plan.h"
#include "platform/win_vocabulary.h"

class CDialog;
class QCloseEvent;
class QEvent;
class QContextMenuEvent;
class QKeyEvent;
class QPaintEvent;

// One control of the window, made from a template item.
struct BuiltControl {
  int id = 0;
  DWORD style = 0;
  QWidget* widget = nullptr;
};

// The Qt window of a CDialog. It turns the window's events into the dialog's messages:
//   paint event                          -> WM_PAINT
//   Enter / Return (focus not on a button) -> WM_COMMAND, BN_CLICKED, the default button's id
//   Escape (and QDialog::reject)         -> WM_COMMAND, BN_CLICKED, IDCANCEL
//   the close button, Alt+F4             -> WM_SYSCOMMAND, SC_CLOSE
//   Alt+Space                            -> WM_SYSCOMMAND, SC_KEYMENU
//   Shift+F10, the Menu key              -> WM_CONTEXTMENU at -1, -1 (in a field: the
//                                           field's own context menu)
//   F1                                   -> WM_COMMAND, ID_HELP
//   right click on the background        -> WM_CONTEXTMENU at the click's screen point
// and moves the focus with the arrow keys among the controls of a button's group. A window
// without a maximise box does not stay maximised, whoever asks.
class DialogWidget final : public QDialog {
 public:
  DialogWidget(CDialog& dialog, QWidget* parent, Qt::WindowFlags flags);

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
  CDialog& Dialog() const { return m_dialog; }

  // The dialog's controls in template order.
  const std::vector<BuiltControl>& Controls() const { return m_controls; }

  // The dialog's plan and its controls in template order, once they are built.
  void SetControls(DialogPlan plan, std::vector<BuiltControl> controls);

  // Ends the modal loop with `result`, or has exec() not start it when it has not started.
  void End(int result);
  // Creates the window on the platform before it is shown, leaving its controls without
  // native windows of their own.
  void CreatePlatformWindow() { create(); }

  // The window is gone from the screen (destroyed from outside): the dialog ends as a
  // cancel ends it (IDCANCEL through its message map), and with IDCANCEL if that does not end
  // it. Nothing when it has ended.
  void Lose();

  // Whether End has been called, and with which result.
  bool HasEnded() const { return m_ended; }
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
  // The keys the dialog manager (DialogKeyActionFor) handles, carried out; true when `event`
  // was one of them. Tab stays Qt's, whose focus chain follows the plan's tab order.
  bool HandleKey(const QKeyEvent& event);

  CDialog& m_dialog;
  WindowState m_state;
  DialogPlan m_plan;
  std::vector<BuiltControl> m_controls;
  QPaintEvent* m_paintEvent = nullptr;
  bool m_ended = false;
  int m_result = 0;
};
