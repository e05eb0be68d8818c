#pragma once
// Shared start-up for the QtTest executables: a QApplication in the Polish locale.
#include <QLocale>
#include <QtTest>

#define VYN_TEST_MAIN(TestClass)                                   \
    int main(int argc, char *argv[])                               \
    {                                                              \
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); \
        QApplication app(argc, argv);                              \
        TestClass test;                                            \
        return QTest::qExec(&test, argc, argv);                    \
    }
