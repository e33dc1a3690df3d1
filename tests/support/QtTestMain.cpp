// Runs GoogleTest inside a QApplication on the offscreen platform, so window
// tests need no display.

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "Application.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qtApplication(argc, argv);
    forms::application().setTitle("Numirex");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
