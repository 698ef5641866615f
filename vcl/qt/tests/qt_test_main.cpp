// The Qt tests run without a display unless one is asked for.
#include <QApplication>
#include <gtest/gtest.h>

#include "vcl/qt/install.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vclqt::Install(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
