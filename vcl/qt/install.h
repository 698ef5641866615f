#pragma once
// Makes every vcl form a real window. A program's main() makes its QApplication,
// calls Install once before it creates any form, and then runs the vcl
// application as usual:
//
//     QApplication app(argc, argv);
//     vclqt::Install(app);
//     Application->CreateForm(FormMain);
//     Application->Run();
#include <QApplication>

#include "vcl/qt/peer_factory.h"

namespace vclqt {

// Takes the locale's number separators, and installs the Qt interaction (dialogs,
// message boxes, modal forms, message loop), the font metrics, the desktop's
// clipboard, the primary screen's size, the screen cursor and the making of peers
// whenever a form shows.
void Install(QApplication& app);

}  // namespace vclqt
