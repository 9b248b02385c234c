#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test prints on paper: a print job that a test does not direct goes to a folder of
    // its own as a PDF file.
    QTemporaryDir stampe;
    if (!qEnvironmentVariableIsSet("VELK_PRINT_PDF")) qputenv("VELK_PRINT_PDF", stampe.path().toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
