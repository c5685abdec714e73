// A message map compiled by the message_map_handler_fits test: as it stands every entry's
// handler fits its message and it compiles; with VARNODEL_BAD_ENTRY one entry hands
// WM_SYSCOMMAND a handler that takes nothing, and it must not compile.
#include "platform/cmd_target.h"
#include "platform/message_map.h"

class MapDlg : public CCmdTarget {
 public:
  void OnPaint() {}
  void OnSysCommand(UINT, LPARAM) {}
  HCURSOR OnQueryDragIcon() { return nullptr; }
  void OnDrawItem(int, LPDRAWITEMSTRUCT) {}

  static const MessageMapEntry kEntries[];
};

constexpr MessageMapEntry MapDlg::kEntries[] = {
    {WM_PAINT, 0, 0, Handler<&MapDlg::OnPaint>},
    {WM_COMMAND, BN_CLICKED, IDOK, Handler<&MapDlg::OnPaint>},
    {WM_QUERYDRAGICON, 0, 0, Handler<&MapDlg::OnQueryDragIcon>},
    {WM_DRAWITEM, 0, 0, Handler<&MapDlg::OnDrawItem>},
#ifdef VARNODEL_BAD_ENTRY
    {WM_SYSCOMMAND, 0, 0, Handler<&MapDlg::OnPaint>},
#else
    {WM_SYSCOMMAND, 0, 0, Handler<&MapDlg::OnSysCommand>},
#endif
};
