#include "platform/win_app.h"

// The platform's entry routine starts the application object, theApp.
int main(int argc, char* argv[]) { return AfxWinMain(argc, argv); }
