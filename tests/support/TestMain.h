#pragma once
// Shared start-up for the QtTest executables: a QApplication in the Polish locale. A test
// class with a static unprivilegedStep (UnprivilegedStep.h) also runs its steps here.
#include <QLocale>
#include <QtTest>

template <class TestClass>
int vynRunUnprivilegedStep(int argc, char *argv[])
{
    if constexpr (requires { TestClass::unprivilegedStep(QString(), QStringList()); }) {
        QStringList arguments;
        for (int i = 3; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        return TestClass::unprivilegedStep(QString::fromLocal8Bit(argv[2]), arguments);
    } else {
        return 2; // this test has no steps
    }
}

#define VYN_TEST_MAIN(TestClass)                                   \
    int main(int argc, char *argv[])                               \
    {                                                              \
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); \
        QApplication app(argc, argv);                              \
        if (argc >= 3 && qstrcmp(argv[1], "--unprivileged-step") == 0) \
            return vynRunUnprivilegedStep<TestClass>(argc, argv);  \
        TestClass test;                                            \
        return QTest::qExec(&test, argc, argv);                    \
    }
