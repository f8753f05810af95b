#pragma once
// The libFuzzer start-up of targets that decode pictures: Qt's image plugins and QImage need a
// QGuiApplication, here on the offscreen platform. Include it in one file of a target only.
#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}
