#pragma once

#include "platform/message_map.h"
#include "platform/win_app.h"
#include "platform/win_vocabulary.h"

// The application: prepares the platform and runs the calculator as its main window; the
// program ends when the calculator is cancelled.
class CVarnodelApp : public CWinApp {
 public:
  CVarnodelApp();

  // Runs the calculator modally; returns FALSE so that no message loop follows.
  BOOL InitInstance() override;

  static const MessageMap kMessageMap;

 protected:
  const MessageMap* GetMessageMap() const override;

 private:
  static const MessageMapEntry kMessageEntries[];
};

// The one application object.
extern CVarnodelApp theApp;
